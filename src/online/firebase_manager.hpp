#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cloud_manager.hpp"
#include "core/singleton.hpp"
#include "platform/engine/routine.hpp"
#include "platform/services/cloud_client.hpp"
#include "platform/services/database_reference.hpp"

namespace leap {

class MenuHandler;

/// The game's one gateway to the cloud service: signing in, the player's cloud profile
/// ("users/<user id>/…") with its pushes and reads, and the leaderboard event record. It
/// lives from the splash on, across scene loads, and answers as the game's cloud manager
/// (`Services::cloud`) while it lives.
///
/// Every request is a database routine of the manager: it starts the request at once,
/// checks once per frame whether it is done, then logs "Failed to register task with …"
/// (writes) or "Failed to perform task with …" (reads) or hands the value on. A request
/// that gets no answer fails after the client's socket timeout. The sign-in and database
/// lines of the log keep their texts as they are, without a module prefix, since tools and
/// people search for them.
class FirebaseManager final : public Singleton<FirebaseManager>, public CloudManager {
public:
    /// The root of the cloud database; set on start.
    DatabaseReference dbreference;
    /// The client that signed the player in; set when a code is exchanged.
    CloudClient* auth = nullptr;
    /// The signed-in account; kept after a later failed attempt.
    std::optional<CloudUser> User;

    void awake() override;
    void start() override;

    bool isSignedIn() const override { return isSignedIn_; }
    /// Starts a sign-in: the game-services account, then the exchange of its code.
    void OnClickSignIn() override;
    /// Asks the game-services account to sign the local player in.
    void PlayGamesSignIn();
    std::string displayName() const override;
    bool changeDisplayName(std::string_view name) override;

    void UpdateUsernameDatabase(std::string_view username) override;
    void UpdateCoins(std::int32_t _coins) override;
    void UpdateGems(std::int32_t _gems) override;
    void UpdateScore(std::int32_t _score) override;
    void UpdatePowerupCount(std::string_view powerupName, std::int32_t count) override;
    void UpdatePowerupUpgradeLevel(std::string_view powerupName,
                                   std::int32_t upgradeLevel) override;
    void UpdateCharacters(std::int32_t characterNumber, bool isUnlock) override;
    void UpdateSpecialOfferStartTime(std::string_view startTime) override;
    void UpdateSpecialOfferType(std::string_view type) override;

    void GetCoinsDatabase();
    void GetGemsDatabase();
    /// Reads the running event's score while an event runs, else the plain score.
    void GetScoreDatabase();
    /// 0 "shield", 1 "precision", 2 "invincibility"; any other number does nothing.
    void GetPowerupsDatabase(int powerupNumber);
    /// 0 to 8; any other number does nothing.
    void GetCharactersDatabase(int characterNumber);
    void GetSpecailOfferDatabase();

    void GetEventClosingDate() override;
    /// Starts `LoadLeaderboardData`.
    void onClickLeaderboardButton() override;
    /// Starts a read of every switch of `kRemoteSwitches`, in its order, and returns at
    /// once.
    void updateAdBooleans() override;

    /// Players the leaderboard lists, from the content.
    int leaderboardRows = 100;

private:
    using ValueCallback = std::function<void(const nlohmann::json&)>;
    using IntegerCallback = std::function<void(std::int32_t)>;

    void PlayGamesAuthentication(std::string authCode);
    Routine playGamesSignInRoutine();
    Routine signInWithCredentialRoutine(Task<CloudUser> request);
    void signInFailed();
    void signInSucceeded(CloudUser user);
    Routine changeDisplayNameRoutine(Task<CloudUser> request);

    /// The signed-in player's profile node "users/<user id>" followed by `keys`; nothing,
    /// with a warning, when no one signed in yet.
    std::optional<DatabaseReference> profile(std::initializer_list<std::string_view> keys) const;
    void write(std::optional<DatabaseReference> reference, nlohmann::json value);
    Routine setValueRoutine(std::optional<DatabaseReference> reference, nlohmann::json value);
    Routine UpdateScoreRoutine(std::int32_t _score);
    /// Reads the value and hands it to `callback` when it is there (not null).
    Routine getValueRoutine(std::optional<DatabaseReference> reference, ValueCallback callback,
                            bool nullToo = false);
    /// The database routine's last step: the fetched value, or nothing after logging why.
    static const nlohmann::json* fetched(const Task<nlohmann::json>& request);
    /// Reads a decimal integer and hands it to `callback`.
    Routine getIntegerRoutine(std::optional<DatabaseReference> reference, IntegerCallback callback);

    Routine GetCoinsDatabaseCoroutine(IntegerCallback callback);
    Routine GetGemsDatabaseCoroutine(IntegerCallback callback);
    Routine GetScoreDatabaseCoroutine(IntegerCallback callback);
    /// Hands on the (count, upgrade level) row; (-1, -1) when the node is missing.
    Routine GetPowerupsDatabaseCoroutine(std::function<void(std::int32_t, std::int32_t)> callback,
                                         std::string_view name);
    Routine GetCharactersDatabaseCoroutine(std::function<void(bool)> callback, int number);
    /// Hands on the start time and the type; both empty when the node is missing.
    Routine GetSpecialOfferDatabaseCoroutine(
        std::function<void(std::string, std::string)> callback);
    Routine GetEventClosingDateRoutine();

    /// The leaderboard screen's list: the not-connected panel while signed out; else, 5
    /// game seconds after the event record is read again, the reward of a top-three place in
    /// a closed event until it is collected, then the rows of the running event or of the
    /// best distances.
    Routine LoadLeaderboardData();
    /// The closed-event check of a load: keeps a top-three place of the stored event as the
    /// pending reward, then ties the stored event to the current one and resets the best
    /// distance.
    Routine settleClosedEvent();
    /// Shows the reward screen of the pending reward, if there is one.
    void offerPendingEventReward();
    /// Fills the list with `page`, ranked by the running event when `eventRuns`.
    void showLeaderboardRows(MenuHandler& menu, const LeaderboardPage& page, bool eventRuns);

    /// Reads one switch of the table: 1 turns its field on, 0 off; anything else, or a
    /// failed read, leaves it.
    Routine adBooleanRoutine(RemoteSwitch row, bool CloudManager::*field);

    bool isSignedIn_ = false;
    /// The keys of the switch reads sent and not answered yet.
    std::vector<std::string_view> switchReadsUnderWay_;
};

}  // namespace leap
