/*
 * Keeps a player's cloud profile in step with the game: it signs in, copies the profile's values
 * into fields, and writes new values back. Sign-in is a chain of routines, from a code to a user,
 * and its success starts separate fetches that do not wait for one another. Profile reads and
 * writes build their path through profile(), which gives nothing while no user is set, and they
 * then end without touching the cloud. The event id and closing date are shared state: they decide
 * whether a score goes to the running event or to the plain score.
 */
#include "online/firebase_manager.hpp"

#include <utility>

#include "core/invariant_date_time.hpp"
#include "core/services.hpp"
#include "menus/menu_handler.hpp"
#include "online/cloud_value.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/device_account.hpp"
#include "platform/services/task_wait.hpp"

namespace leap {

namespace {

/// Shows or hides the leaderboard screen's loading and not-connected panels, when the
/// menus are there.
void showLeaderboardPanels(World& world, bool loading, bool notConnected) {
    MenuHandler* menu = MenuHandler::Instance(world);
    if (menu == nullptr) {
        return;
    }
    // Each panel is checked by itself, so a menu that has only one of them still gets that one
    // updated.
    if (menu->loadingScreenLeaderboradPanel) {
        menu->loadingScreenLeaderboradPanel->setActive(loading);
    }
    if (menu->notConnectedToServerLeaderboradPanel) {
        menu->notConnectedToServerLeaderboradPanel->setActive(notConnected);
    }
}

/// Game seconds `UpdateScore` lets the event record refresh before it writes.
constexpr float kScoreWriteDelaySeconds = 5.0f;

// Reports faults only; a cancelled write passes without a word.
void logWriteOutcome(const Task<>& request) {
    if (request.isFaulted()) {
        logWarning("Failed to register task with " + request.error());
    }
}

}  // namespace

void FirebaseManager::awake() {
    Singleton<FirebaseManager>::awake();
    // A second copy stops here, so only the live instance outlives scene loads and is installed as
    // the cloud.
    if (&Instance(world()) != this) {
        return;
    }
    world().dontDestroyOnLoad(gameObject());
    world().system<Services>().useCloud(*this);
}

void FirebaseManager::start() {
    // Comes first because the event fetch started below, and later each profile path, is built
    // from this reference.
    dbreference = DatabaseReference(world().system<Services>().cloudClient());
    OnClickSignIn();
    updateAdBooleans();
    GetEventClosingDate();
}

void FirebaseManager::OnClickSignIn() {
    // The device account needs no set-up of its own: its key and name are read, or made,
    // by the client on the way to the service.
    logDebug("cloud: signing in as \"" + world().system<Services>().cloudClient().displayName() +
             "\"");
    PlayGamesSignIn();
}

void FirebaseManager::PlayGamesSignIn() {
    startRoutine(playGamesSignInRoutine());
}

// First half of the sign-in: obtains the code that the second half exchanges for a user. A fault
// is logged with its text, a cancellation is not, and both end in signInFailed().
Routine FirebaseManager::playGamesSignInRoutine() {
    const Task<std::string> request = world().system<Services>().cloudClient().authenticate();
    co_await untilCompleted(request);
    if (!request.isDone()) {
        if (request.isFaulted()) {
            logWarning(request.error());
        }
        signInFailed();
        co_return;
    }
    PlayGamesAuthentication(request.result());
}

void FirebaseManager::PlayGamesAuthentication(std::string authCode) {
    auth = &world().system<Services>().cloudClient();
    startRoutine(signInWithCredentialRoutine(auth->signInWithCode(std::move(authCode))));
}

// Second half of the sign-in. The task is taken by value, so it lives in the routine's own frame
// for as long as the wait lasts.
Routine FirebaseManager::signInWithCredentialRoutine(Task<CloudUser> request) {
    co_await untilCompleted(request);
    if (request.isCanceled()) {
        logError("SignInWithCredentialAsync was canceled.");
        signInFailed();
        co_return;
    }
    if (request.isFaulted()) {
        logError("SignInWithCredentialAsync encountered an error: " + request.error());
        signInFailed();
        co_return;
    }
    signInSucceeded(request.result());
}

// Clears only the flag; a User from an earlier sign-in stays set, and profile() goes by User
// rather than by the flag.
void FirebaseManager::signInFailed() {
    logError("SignIn not successful.");
    isSignedIn_ = false;
    showLeaderboardPanels(world(), false, true);
}

void FirebaseManager::signInSucceeded(CloudUser user) {
    // User has to be set before the calls below, since profile() takes the user id from it.
    User = std::move(user);
    isSignedIn_ = true;
    logDebug("User signed in successfully: " + User->displayName + " (" + User->userId + ")");
    // An id of -1 means that no event record has been read yet, so the fetch made at start is
    // repeated.
    if (currentEventId == -1) {
        GetEventClosingDate();
    }
    UpdateUsernameDatabase(User->displayName);
    GetCoinsDatabase();
    GetGemsDatabase();
    GetScoreDatabase();
    for (int row = 0; row < static_cast<int>(kCloudPowerupRows.size()); ++row) {
        GetPowerupsDatabase(row);
    }
    for (int character = 0; character < kCharacterCount; ++character) {
        GetCharactersDatabase(character);
    }
    GetSpecailOfferDatabase();
    // The leaderboard is loaded here only if the player is already looking at it.
    if (MenuHandler* menu = MenuHandler::Instance(world());
        menu != nullptr && menu->LeaderboardScreen &&
        menu->LeaderboardScreen->activeInHierarchy()) {
        startRoutine(LoadLeaderboardData());
    }
}

std::string FirebaseManager::displayName() const {
    // The signed-in name wins; otherwise the client's own name serves, so there is an answer
    // before and without a sign-in.
    if (isSignedIn_ && User) {
        return User->displayName;
    }
    return world().system<Services>().cloudClient().displayName();
}

// True means that the name was acceptable and the request was started, not that the service took
// it; the outcome is handled in the routine.
bool FirebaseManager::changeDisplayName(std::string_view name) {
    if (!DeviceAccount::isAcceptableName(name)) {
        return false;
    }
    startRoutine(changeDisplayNameRoutine(
        world().system<Services>().cloudClient().changeDisplayName(std::string(name))));
    return true;
}

Routine FirebaseManager::changeDisplayNameRoutine(Task<CloudUser> request) {
    co_await untilCompleted(request);
    if (request.isFaulted()) {
        logWarning(request.error() + "; the account takes the name at the next sign-in");
    } else if (request.isDone() && User && !request.result().userId.empty()) {
        User->displayName = request.result().displayName;
    }
}

// Builds a path under the signed-in user's node: the keys "powerups", a name and "count" lead to
// users/<id>/powerups/<name>/count. An empty key list gives the user's node itself. Without a user
// the result is empty, which the read and write routines accept and end on.
std::optional<DatabaseReference> FirebaseManager::profile(
    std::initializer_list<std::string_view> keys) const {
    if (!User) {
        logWarning("cloud: no one is signed in; the profile is not touched");
        return std::nullopt;
    }
    DatabaseReference reference = dbreference.child("users").child(User->userId);
    for (const std::string_view key : keys) {
        reference = reference.child(key);
    }
    return reference;
}

// Starts the write and returns at once; callers learn nothing of its outcome, which is only
// logged.
void FirebaseManager::write(std::optional<DatabaseReference> reference, nlohmann::json value) {
    startRoutine(setValueRoutine(std::move(reference), std::move(value)));
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references could dangle across the wait.
Routine FirebaseManager::setValueRoutine(std::optional<DatabaseReference> reference,
                                         nlohmann::json value) {
    if (!reference) {
        co_return;
    }
    const Task<> request = reference->setValue(std::move(value));
    co_await untilCompleted(request);
    logWriteOutcome(request);
}

void FirebaseManager::UpdateUsernameDatabase(std::string_view username) {
    write(profile({"username"}), std::string(username));
}

void FirebaseManager::UpdateCoins(std::int32_t _coins) {
    write(profile({"coins"}), _coins);
}

void FirebaseManager::UpdateGems(std::int32_t _gems) {
    write(profile({"gems"}), _gems);
}

void FirebaseManager::UpdatePowerupCount(std::string_view powerupName, std::int32_t count) {
    write(profile({"powerups", powerupName, "count"}), count);
}

void FirebaseManager::UpdatePowerupUpgradeLevel(std::string_view powerupName,
                                                std::int32_t upgradeLevel) {
    write(profile({"powerups", powerupName, "upgradeLevel"}), upgradeLevel);
}

void FirebaseManager::UpdateCharacters(std::int32_t characterNumber, bool isUnlock) {
    write(profile({"characters", std::to_string(characterNumber)}), isUnlock);
}

void FirebaseManager::UpdateSpecialOfferStartTime(std::string_view startTime) {
    write(profile({"specialOffer", "startTime"}), std::string(startTime));
}

void FirebaseManager::UpdateSpecialOfferType(std::string_view type) {
    write(profile({"specialOffer", "type"}), std::string(type));
}

void FirebaseManager::UpdateScore(std::int32_t _score) {
    startRoutine(UpdateScoreRoutine(_score));
}

Routine FirebaseManager::UpdateScoreRoutine(std::int32_t _score) {
    // The path is taken before the wait, so the score goes to the player who was signed in when it
    // was handed over.
    const std::optional<DatabaseReference> player = profile({});
    if (!player) {
        co_return;
    }
    // The refresh is started first and then given time to finish, so that the choice of target
    // below can rest on the current event rather than on an older one.
    GetEventClosingDate();
    co_await waitForSeconds(kScoreWriteDelaySeconds);
    // With the event still unknown there is no telling where the score belongs: this one is
    // dropped, and the record is asked for again for the benefit of later calls.
    if (currentEventId == -1) {
        GetEventClosingDate();
        co_return;
    }
    // With a closing date held and event id 7 the target is EventScoreData/7/score under the
    // player; with an empty date it is the plain score.
    const DatabaseReference target =
        currentEventClosingDate.empty()
            ? player->child("score")
            : player->child("EventScoreData").child(std::to_string(currentEventId)).child("score");
    const Task<> request = target.setValue(_score);
    co_await untilCompleted(request);
    if (request.isDone()) {
        logDebug("score saved " + std::to_string(_score));
    }
    logWriteOutcome(request);
}

// Null means that the request failed or was cancelled; a value missing from the cloud is a
// non-null pointer to a JSON null. The pointer leads to the request's result, so the caller keeps
// the request alive while using it.
const nlohmann::json* FirebaseManager::fetched(const Task<nlohmann::json>& request) {
    if (request.isFaulted()) {
        logWarning("Failed to perform task with " + request.error());
    }
    return request.isDone() ? &request.result() : nullptr;
}

// Common path of the profile reads. The callback runs at most once, and not at all after a
// failure. A JSON null reaches it only with `nullToo`, for callers to whom a missing node means
// something.
Routine FirebaseManager::getValueRoutine(std::optional<DatabaseReference> reference,
                                         ValueCallback callback, bool nullToo) {
    if (!reference) {
        co_return;
    }
    const Task<nlohmann::json> request = reference->getValue();
    co_await untilCompleted(request);
    if (const nlohmann::json* value = fetched(request); value && (nullToo || !value->is_null())) {
        callback(*value);
    }
}

// Goes through text, so 250 and "250" both arrive as 250. A missing or unreadable value makes no
// call, which leaves the caller's earlier number in place.
Routine FirebaseManager::getIntegerRoutine(std::optional<DatabaseReference> reference,
                                           IntegerCallback callback) {
    return getValueRoutine(
        std::move(reference), [callback = std::move(callback)](const nlohmann::json& value) {
            const auto text = cloudValueText(value);
            if (const auto number = text ? parseCloudInteger(*text) : std::nullopt) {
                callback(*number);
            }
        });
}

// Not a coroutine itself: it builds the path at the moment of the call and returns the routine
// that will read it.
Routine FirebaseManager::GetCoinsDatabaseCoroutine(IntegerCallback callback) {
    return getIntegerRoutine(profile({"coins"}), std::move(callback));
}

Routine FirebaseManager::GetGemsDatabaseCoroutine(IntegerCallback callback) {
    return getIntegerRoutine(profile({"gems"}), std::move(callback));
}

Routine FirebaseManager::GetScoreDatabaseCoroutine(IntegerCallback callback) {
    // The target is chosen from the event fields as they stand at this call; a record that arrives
    // later does not redirect the read.
    const std::string event = std::to_string(currentEventId);
    return getIntegerRoutine(currentEventClosingDate.empty()
                                 ? profile({"score"})
                                 : profile({"EventScoreData", event, "score"}),
                             std::move(callback));
}

Routine FirebaseManager::GetPowerupsDatabaseCoroutine(
    std::function<void(std::int32_t, std::int32_t)> callback, std::string_view name) {
    return getValueRoutine(
        profile({"powerups", name}),
        [callback = std::move(callback)](const nlohmann::json& node) {
            // A missing node is reported as -1 for both numbers, which sets it apart from a stored
            // count of 0.
            if (node.is_null()) {
                callback(-1, -1);
                return;
            }
            const auto count = cloudChildText(node, "count");
            const auto level = cloudChildText(node, "upgradeLevel");
            const auto countNumber = count ? parseCloudInteger(*count) : std::nullopt;
            const auto levelNumber = level ? parseCloudInteger(*level) : std::nullopt;
            // Both numbers or neither: a node with a readable count but no level makes no call, so
            // the pair is never half updated.
            if (countNumber && levelNumber) {
                callback(*countNumber, *levelNumber);
            }
        },
        true);
}

Routine FirebaseManager::GetCharactersDatabaseCoroutine(std::function<void(bool)> callback,
                                                        int number) {
    return getValueRoutine(
        profile({"characters", std::to_string(number)}),
        [callback = std::move(callback)](const nlohmann::json& value) {
            // No entry counts as not owned, whereas an entry that is neither true nor false makes
            // no call.
            if (value.is_null()) {
                callback(false);
                return;
            }
            const auto text = cloudValueText(value);
            if (const auto owned = text ? parseCloudBoolean(*text) : std::nullopt) {
                callback(*owned);
            }
        },
        true);
}

Routine FirebaseManager::GetSpecialOfferDatabaseCoroutine(
    std::function<void(std::string, std::string)> callback) {
    return getValueRoutine(
        profile({"specialOffer"}),
        [callback = std::move(callback)](const nlohmann::json& node) {
            // A missing field becomes an empty text and the callback still runs, so an offer
            // removed from the cloud also clears the copies held here.
            callback(cloudChildText(node, "startTime").value_or(""),
                     cloudChildText(node, "type").value_or(""));
        },
        true);
}

void FirebaseManager::GetCoinsDatabase() {
    startRoutine(GetCoinsDatabaseCoroutine([this](std::int32_t value) { coins = value; }));
}

void FirebaseManager::GetGemsDatabase() {
    startRoutine(GetGemsDatabaseCoroutine([this](std::int32_t value) { gems = value; }));
}

void FirebaseManager::GetScoreDatabase() {
    startRoutine(GetScoreDatabaseCoroutine([this](std::int32_t value) { score = value; }));
}

void FirebaseManager::GetPowerupsDatabase(int powerupNumber) {
    // The number indexes both the table of names and `powerups`, so one out of range is dropped
    // before either is touched.
    if (powerupNumber < 0 || powerupNumber >= static_cast<int>(kCloudPowerupRows.size())) {
        return;
    }
    const auto row = static_cast<std::size_t>(powerupNumber);
    startRoutine(GetPowerupsDatabaseCoroutine(
        [this, row](std::int32_t count, std::int32_t level) {
            powerups[row] = {count, level};
        },
        kCloudPowerupRows[row]));
}

void FirebaseManager::GetCharactersDatabase(int characterNumber) {
    if (characterNumber < 0 || characterNumber >= kCharacterCount) {
        return;
    }
    const auto index = static_cast<std::size_t>(characterNumber);
    // The checked index is captured by value, because the answer arrives after this method has
    // returned.
    startRoutine(GetCharactersDatabaseCoroutine(
        [this, index](bool owned) { characters[index] = owned; }, characterNumber));
}

void FirebaseManager::GetSpecailOfferDatabase() {
    startRoutine(GetSpecialOfferDatabaseCoroutine([this](std::string startTime, std::string type) {
        specialOfferStartTime = std::move(startTime);
        specialOfferType = std::move(type);
    }));
}

void FirebaseManager::GetEventClosingDate() {
    startRoutine(GetEventClosingDateRoutine());
}

// Refreshes the event fields that the score paths depend on. It reads a shared node outside the
// user's profile, so it needs no signed-in user here. A failed fetch or an unreadable date leaves
// both fields as they were.
Routine FirebaseManager::GetEventClosingDateRoutine() {
    const Task<nlohmann::json> request = dbreference.child("EventData").getValue();
    co_await untilCompleted(request);
    const nlohmann::json* record = fetched(request);
    if (record != nullptr && record->is_null()) {
        // No event record at all (none published yet, or cleared): no event runs, and the
        // best distance goes to the plain score instead of waiting for an event forever.
        currentEventClosingDate.clear();
        // UpdateScoreRoutine gives up on -1, so 0 takes its place to let scores through; an id
        // that is already known is kept.
        if (currentEventId == -1) {
            currentEventId = 0;
        }
        co_return;
    }
    const auto closing = record ? cloudChildText(*record, "ClosingDate") : std::nullopt;
    const auto closes = closing ? parseInvariantDateTime(*closing) : std::nullopt;
    if (!closes) {
        co_return;
    }
    const std::uint64_t now = world().system<Services>().clock().nowTicks();
    // A date that has passed is stored as empty, which sends later scores to the plain path. A
    // date equal to the present moment counts as passed.
    currentEventClosingDate = *closes > now ? *closing : "";
    // Read even for an event that is over, since a known id is what lets UpdateScoreRoutine go on
    // to write.
    const auto id = cloudChildText(*record, "id");
    if (const auto number = id ? parseCloudInteger(*id) : std::nullopt) {
        currentEventId = *number;
    }
}

}  // namespace leap
