/*
 * Refreshes the ad switches from the database, one independent read per placement.
 * `updateAdBooleans` starts a small method for each, which only pairs a database key with a
 * `CloudManager` field; `adBooleanRoutine` does the work for all of them. A field changes only on
 * a clear 1 or 0, so the earlier setting stays in force while a read is waiting or after it fails.
 * The keys in `switchReadsUnderWay_` keep overlapping refreshes from sending the same read twice.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "online/cloud_value.hpp"
#include "online/firebase_manager.hpp"
#include "platform/services/task_wait.hpp"

// The remote on/off switch of every ad placement, read from the shared nodes
// "InterstitialAdBooleans" and "NativeAdBooleans".
namespace leap {

namespace {

// Parent nodes of the keys below; a key is looked up only under the node it is paired with.
constexpr std::string_view kInterstitials = "InterstitialAdBooleans";
constexpr std::string_view kNativeAds = "NativeAdBooleans";

}  // namespace

// Needs `dbreference` to be set, but no signed-in user, since the switches are shared and not part
// of a profile. The reads don't wait for each other, so one slow or failed answer holds up none of
// the rest. A new placement needs a line here as well as its own method, or its switch is never
// read.
void FirebaseManager::updateAdBooleans() {
    startRoutine(GetBooleanForAd_AutoAtEnd_SplashScreen());
    startRoutine(GetBooleanForAd_PlayButton_MainMenuScreen());
    startRoutine(GetBooleanForAd_HomeButton_PauseScreen());
    startRoutine(GetBooleanForAd_HomeButton_LevelCompleteScreen());
    startRoutine(GetBooleanForAd_HomeButton_LevelFailScreen());
    startRoutine(GetBooleanForAd_NextLevelButton_LevelCompleteScreen());
    startRoutine(GetBooleanForAd_RestartButton_LevelFailScreen());
    startRoutine(GetBooleanForAd_RestartButton_PauseScreen());
    startRoutine(GetBooleanForNativeAd_SplashScreen());
    startRoutine(GetBooleanForNativeAd_MainMenuScreen());
    startRoutine(GetBooleanForNativeAd_ShopScreen());
    startRoutine(GetBooleanForNativeAd_SettingsScreen());
    startRoutine(GetBooleanForNativeAd_PowerupsScreen());
    startRoutine(GetBooleanForNativeAd_CharacterSelectionScreen());
    startRoutine(GetBooleanForNativeAd_EnvironmentSelectionScreen());
    startRoutine(GetBooleanForNativeAd_DailyRewardsScreen());
    startRoutine(GetBooleanForNativeAd_LoadingScreen());
    startRoutine(GetBooleanForNativeAd_PauseScreen());
    startRoutine(GetBooleanForNativeAd_LevelCompleteScreen());
    startRoutine(GetBooleanForNativeAd_LevelFailScreen());
    startRoutine(GetBooleanForNativeAd_ExitConfirmationScreen());
}

// The list and the coroutine keep `key` as a view across frames, so it must point to text that
// outlives the read; the callers pass string literals, which last as long as the program. `field`
// is a pointer to member, which lets one routine set whichever switch it is given.
Routine FirebaseManager::adBooleanRoutine(std::string_view node, std::string_view key,
                                          bool CloudManager::*field) {
    // Refreshes come with almost every screen; a read still under way brings the value
    // this one would, so it is not asked for twice.
    if (std::find(switchReadsUnderWay_.begin(), switchReadsUnderWay_.end(), key) !=
        switchReadsUnderWay_.end()) {
        // Nothing has been added to the list yet, so leaving here doesn't remove the entry of the
        // read under way.
        co_return;
    }
    // Entered before the wait, so that a second refresh in the following frames finds it.
    switchReadsUnderWay_.push_back(key);
    // Also when the routine is ended before the answer comes.
    const struct Answered {
        // Held by reference, because the entry has to leave the manager's list and not a copy of
        // it.
        std::vector<std::string_view>& underWay;
        std::string_view key;
        // Runs when the coroutine's locals are destroyed, on a normal end as well as an early one.
        // Without it the key would stay listed and the switch would not be read again. It compares
        // the text, and the check above lets each key in only once, so just this read's entry
        // goes.
        ~Answered() { std::erase(underWay, key); }
    } answered{switchReadsUnderWay_, key};
    // For the pause screen's native ad this reads NativeAdBooleans/NativeAd_PauseScreen.
    const Task<nlohmann::json> request = dbreference.child(node).child(key).getValue();
    co_await untilCompleted(request);
    const nlohmann::json* value = fetched(request);
    // An empty result passes down the chain: a failed read gives no text, and no text gives no
    // number.
    const auto text = value ? cloudValueText(*value) : std::nullopt;
    const auto number = text ? parseCloudInteger(*text) : std::nullopt;
    // An empty optional equals neither 1 nor 0, so a failed or unreadable value falls through both
    // branches, as does a number such as 2. The field then keeps what it had.
    if (number == 1) {
        this->*field = true;
    } else if (number == 0) {
        this->*field = false;
    }
}

// Like the methods after it, this returns the shared routine without waiting itself. The key must
// match the database's spelling exactly; a wrong one would find no value and leave the field
// unchanged without a warning.
Routine FirebaseManager::GetBooleanForAd_AutoAtEnd_SplashScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_AutoAtEnd_SplashScreen",
                            &CloudManager::canPlayAd_AutoAtEnd_SplashScreen);
}

// The play button's switch has always been stored under the environment selection screen's
// name, where the play button sits.
Routine FirebaseManager::GetBooleanForAd_PlayButton_MainMenuScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_PlayButton_EnvironmentSelectionScreen",
                            &CloudManager::canPlayAd_PlayButton_MainMenuScreen);
}

Routine FirebaseManager::GetBooleanForAd_HomeButton_PauseScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_HomeButton_PauseScreen",
                            &CloudManager::canPlayAd_HomeButton_PauseScreen);
}

// The home button has a separate switch for each screen it appears on, so turning it off here
// leaves the pause and level-fail screens alone.
Routine FirebaseManager::GetBooleanForAd_HomeButton_LevelCompleteScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_HomeButton_LevelCompleteScreen",
                            &CloudManager::canPlayAd_HomeButton_LevelCompleteScreen);
}

Routine FirebaseManager::GetBooleanForAd_HomeButton_LevelFailScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_HomeButton_LevelFailScreen",
                            &CloudManager::canPlayAd_HomeButton_LevelFailScreen);
}

Routine FirebaseManager::GetBooleanForAd_NextLevelButton_LevelCompleteScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_NextLevelButton_LevelCompleteScreen",
                            &CloudManager::canPlayAd_NextLevelButton_LevelCompleteScreen);
}

Routine FirebaseManager::GetBooleanForAd_RestartButton_LevelFailScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_RestartButton_LevelFailScreen",
                            &CloudManager::canPlayAd_RestartButton_LevelFailScreen);
}

// Independent of the restart button's switch on the level-fail screen.
Routine FirebaseManager::GetBooleanForAd_RestartButton_PauseScreen() {
    return adBooleanRoutine(kInterstitials, "InterstitialAd_RestartButton_PauseScreen",
                            &CloudManager::canPlayAd_RestartButton_PauseScreen);
}

// From here on the keys belong to `kNativeAds`; pairing one with `kInterstitials` would look under
// the wrong parent and find nothing.
Routine FirebaseManager::GetBooleanForNativeAd_SplashScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_SplashScreen",
                            &CloudManager::canPlayNativeAd_SplashScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_MainMenuScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_MainMenuScreen",
                            &CloudManager::canPlayNativeAd_MainMenuScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_ShopScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_ShopScreen",
                            &CloudManager::canPlayNativeAd_ShopScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_SettingsScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_SettingsScreen",
                            &CloudManager::canPlayNativeAd_SettingsScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_PowerupsScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_PowerupsScreen",
                            &CloudManager::canPlayNativeAd_PowerupsScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_CharacterSelectionScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_CharacterSelectionScreen",
                            &CloudManager::canPlayNativeAd_CharacterSelectionScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_EnvironmentSelectionScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_EnvironmentSelectionScreen",
                            &CloudManager::canPlayNativeAd_EnvironmentSelectionScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_DailyRewardsScreen() {
    // The key says "DailyRewards" and the field "DailyReward"; the two spellings differ, and the
    // key has to stay as the database has it.
    return adBooleanRoutine(kNativeAds, "NativeAd_DailyRewardsScreen",
                            &CloudManager::canPlayNativeAd_DailyRewardScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_LoadingScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_LoadingScreen",
                            &CloudManager::canPlayNativeAd_LoadingScreen);
}

// Separate from the pause screen's interstitial switches, which belong to its home and restart
// buttons.
Routine FirebaseManager::GetBooleanForNativeAd_PauseScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_PauseScreen",
                            &CloudManager::canPlayNativeAd_PauseScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_LevelCompleteScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_LevelCompleteScreen",
                            &CloudManager::canPlayNativeAd_LevelCompleteScreen);
}

Routine FirebaseManager::GetBooleanForNativeAd_LevelFailScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_LevelFailScreen",
                            &CloudManager::canPlayNativeAd_LevelFailScreen);
}

// Completes the list in the order `updateAdBooleans` starts the reads.
Routine FirebaseManager::GetBooleanForNativeAd_ExitConfirmationScreen() {
    return adBooleanRoutine(kNativeAds, "NativeAd_ExitConfirmationScreen",
                            &CloudManager::canPlayNativeAd_ExitConfirmationScreen);
}

}  // namespace leap
