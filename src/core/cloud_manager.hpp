#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/characters.hpp"
#include "core/powerup_kind.hpp"
#include "core/remote_switch_table.hpp"

namespace leap {

/// Rows of `CloudManager::powerups`, by the kinds' names in the cloud profile.
inline constexpr std::array<std::string_view, kPowerupKindCount> kCloudPowerupRows = [] {
    std::array<std::string_view, kPowerupKindCount> names{};
    for (std::size_t row = 0; row < kPowerupKindCount; ++row) {
        names[row] = powerupAtCloudRow(row).cloudName;
    }
    return names;
}();
/// Columns of a row of `CloudManager::powerups`.
inline constexpr std::size_t kCloudPowerupCount = 0;
inline constexpr std::size_t kCloudPowerupUpgradeLevel = 1;

/// The cloud manager as the rest of the game reaches it (`Services::cloud`): the sign-in
/// state, the pushes of new totals to the cloud profile, the cloud copies fetched at the
/// last sign-in (which the menus merge with the local saved data at their start), the
/// leaderboard event record, and the remote on/off switch of every ad placement.
///
/// Each push starts a cloud write as a routine of the manager, which outlives every scene,
/// and returns without waiting; a push carries the full new value, never a difference.
/// Callers push only while `isSignedIn()`. The base class answers as a game with no cloud
/// service: never signed in, nothing to push or read. Frame-loop thread only.
class CloudManager {
public:
    CloudManager() = default;
    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;
    virtual ~CloudManager() = default;

    // The remote switches, one bool per row of LEAPLING_REMOTE_SWITCHES
    // (`canPlayAd_PlayButton_MainMenuScreen` …), read by the placements right before they
    // show an ad. A switch read now reflects the last refresh that completed.
#define LEAPLING_REMOTE_SWITCH_FIELD(node, key, field) bool field = false;
    LEAPLING_REMOTE_SWITCHES(LEAPLING_REMOTE_SWITCH_FIELD)
#undef LEAPLING_REMOTE_SWITCH_FIELD

    // The cloud copies of the profile, as fetched after the last sign-in; they stay as
    // fetched until the next sign-in.
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    /// The best distance in the cloud: the event's score while an event runs.
    std::int32_t score = 0;
    /// Per row of `kCloudPowerupRows`: the count and the upgrade level; -1 when the cloud
    /// holds none.
    std::array<std::array<std::int32_t, 2>, kPowerupKindCount> powerups = [] {
        std::array<std::array<std::int32_t, 2>, kPowerupKindCount> none{};
        for (auto& row : none) {
            row = {-1, -1};
        }
        return none;
    }();
    /// Cloud ownership per character number.
    std::array<bool, kCharacterCount> characters{};
    /// The special offer of the cloud profile: the start moment (a tick text) and the type,
    /// "Weekly", "Monthly", "Yearly" or empty for none. The type can show an offer the local
    /// saved data does not know.
    std::string specialOfferStartTime;
    std::string specialOfferType;

    /// The leaderboard event record: -1 until it was fetched once.
    std::int32_t currentEventId = -1;
    /// The running event's closing date-time as the cloud wrote it; empty when no event runs.
    std::string currentEventClosingDate;

    /// True from a successful sign-in until a later attempt fails.
    virtual bool isSignedIn() const {
        return false;
    }
    /// Starts a sign-in attempt and returns at once.
    virtual void OnClickSignIn() {}
    /// The name the player appears under on the leaderboard.
    virtual std::string displayName() const {
        return {};
    }
    /// Saves the name the player chose; the account takes it now when signed in, else at
    /// the next sign-in. False, with nothing changed, when the name is not acceptable.
    virtual bool changeDisplayName(std::string_view /*name*/) {
        return false;
    }

    virtual void UpdateUsernameDatabase(std::string_view /*username*/) {}
    virtual void UpdateCoins(std::int32_t /*coins*/) {}
    virtual void UpdateGems(std::int32_t /*gems*/) {}
    /// The player's best Infinite distance, written 5 game seconds later as the running
    /// event's score or the plain score.
    virtual void UpdateScore(std::int32_t /*score*/) {}
    /// `powerupName` is the kind's cloud name ("precision", "shield", "invincibility").
    virtual void UpdatePowerupCount(std::string_view /*powerupName*/, std::int32_t /*count*/) {}
    /// `powerupName` as for `UpdatePowerupCount`; `upgradeLevel` from 1.
    virtual void UpdatePowerupUpgradeLevel(std::string_view /*powerupName*/,
                                           std::int32_t /*upgradeLevel*/) {}
    /// Marks character `characterNumber` (0–8) owned or not.
    virtual void UpdateCharacters(std::int32_t /*characterNumber*/, bool /*isUnlock*/) {}
    /// Writes the special-offer start moment (a tick text, or empty).
    virtual void UpdateSpecialOfferStartTime(std::string_view /*startTime*/) {}
    /// Writes the special-offer type text ("Weekly", "Monthly", "Yearly" or empty).
    virtual void UpdateSpecialOfferType(std::string_view /*type*/) {}

    /// The end screens' names for the coin, gem and score pushes.
    void updateCoinFunc(std::int32_t total) {
        UpdateCoins(total);
    }
    void updateGemFunc(std::int32_t total) {
        UpdateGems(total);
    }
    void updateScoreFunc(std::int32_t best) {
        UpdateScore(best);
    }

    /// Starts loading the leaderboard screen's list; signed out, it shows the screen's
    /// not-connected panel and starts a sign-in attempt.
    virtual void onClickLeaderboardButton() {}
    /// Starts re-reading the event record and returns at once.
    virtual void GetEventClosingDate() {}
    /// Starts re-reading every remote switch and returns at once; a refresh started now
    /// applies from the next placement on.
    virtual void updateAdBooleans() {}
};

/// The cloud manager of a game with no cloud service: never signed in, so nothing is merged
/// or pushed and the local saved data is the only copy; no cloud offer; every remote switch
/// stays off and a refresh has nothing to read.
class OfflineCloudManager final : public CloudManager {};

#define LEAPLING_REMOTE_SWITCH_MEMBER(node, key, field) &CloudManager::field,
/// The field of each row of `kRemoteSwitches`, at the same index.
inline constexpr std::array<bool CloudManager::*, kRemoteSwitches.size()> kRemoteSwitchFields{
    LEAPLING_REMOTE_SWITCHES(LEAPLING_REMOTE_SWITCH_MEMBER)};
#undef LEAPLING_REMOTE_SWITCH_MEMBER

}  // namespace leap
