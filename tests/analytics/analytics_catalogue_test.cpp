/*
 * Plays real game sessions and compares the analytics events they record with the list of events
 * the game declares. Both sides are turned into the same short text entries, by catalogue for the
 * declared events and by sent for the recorded ones, so they can be compared as plain strings.
 * Each scenario pairs a session with the entries it has to produce. One test checks those expected
 * lists against the catalogue without playing anything; the other plays each scenario and checks
 * what was recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analytics/analytics_events.hpp"
#include "core/pref_keys.hpp"
#include "platform/engine/game_object.hpp"
#include "scenes/content.hpp"
#include "support/analytics_names.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"

// The analytics catalogue, walked: every design, progression and ad event the game may send
// is played by a scenario of the real game, and every event a scenario sends is one of the
// catalogue's, with its exact identifiers.
namespace leap {
namespace {

using test::GameHarness;

// Drops the level number, since the catalogue has one entry for all levels: status 1 with Level_7
// becomes "progression 1 Level_", while Infinite_Mode keeps its full name.
std::string progressionEntry(ProgressionStatus status, std::string_view progression01) {
    const bool level = progression01.starts_with(events::kLevelPrefix);
    return "progression " + std::to_string(static_cast<int>(status)) + " " +
           std::string(level ? events::kLevelPrefix : progression01);
}

/// Every entry of the catalogue, in the form `sent` gives.
std::vector<std::string> catalogue() {
    std::vector<std::string> entries;
    for (const std::string_view id : events::kDesignEvents) {
        entries.push_back("design " + std::string(id));
    }
    for (const events::ProgressionEventKind& kind : events::kProgressionEvents) {
        entries.push_back(progressionEntry(kind.status, kind.progression01));
    }
    for (const events::AdEventKind& kind : events::kAdEvents) {
        entries.push_back("ad " + test::adActionName(kind.action) + " " +
                          test::adTypeName(kind.adType));
    }
    return entries;
}

/// The ad units of the content, the only placements an ad event may name.
std::set<std::string> adUnits() {
    // Being a set, it holds a unit used for several placements once, and the lookup in sent stays
    // a simple count.
    const AdUnitsContent& units = gameContent().ads.units;
    std::set<std::string> all{units.banner,       units.splashInterstitial,
                              units.splashNative, units.rewarded,
                              units.native,       units.appOpen};
    all.insert(units.interstitials.begin(), units.interstitials.end());
    return all;
}

/// What the game sent, each as its catalogue entry; a malformed event (another network, a
/// placement that is no ad unit, a wrong second progression name, a value on a design
/// event) is reported as a failure.
std::vector<std::string> sent(const GameHarness& game) {
    std::vector<std::string> entries;
    const std::set<std::string> units = adUnits();
    for (const AnalyticsEvent& event : game.analytics.events()) {
        // Both readers throw when a field is missing or has another type, which fails the running
        // test, so a change in an event's field layout does not pass unnoticed.
        const auto text = [&event](std::size_t field) {
            return std::get<std::string>(event.fields.at(field).value);
        };
        const auto code = [&event](std::size_t field) {
            return std::get<std::int64_t>(event.fields.at(field).value);
        };
        // Fields are read by position. A design event has its identifier at 0; a progression event
        // has status, first name and second name at 0 to 2; an ad event has action, type, network
        // and placement at 0 to 3.
        if (event.kind == "design") {
            EXPECT_EQ(event.fields.size(), 1u) << "a design event carries its identifier only";
            entries.push_back("design " + text(0));
        } else if (event.kind == "progression") {
            EXPECT_EQ(text(2), events::kLevelProgress);
            const std::string first = text(1);
            // The number has to be checked here because progressionEntry throws it away: a bare
            // Level_ or a Level_x would otherwise turn into the same entry as Level_7.
            if (first.starts_with(events::kLevelPrefix)) {
                const std::string number = first.substr(events::kLevelPrefix.size());
                EXPECT_TRUE(!number.empty() &&
                            std::all_of(number.begin(), number.end(),
                                        [](char c) { return c >= '0' && c <= '9'; }))
                    << first;
            }
            entries.push_back(progressionEntry(static_cast<ProgressionStatus>(code(0)), first));
        } else if (event.kind == "ad") {
            EXPECT_EQ(text(2), events::kAdNetwork);
            EXPECT_TRUE(units.count(text(3)) == 1) << "placement " << text(3);
            entries.push_back("ad " + test::adActionName(static_cast<AdEventAction>(code(0))) +
                              " " + test::adTypeName(static_cast<AdEventType>(code(1))));
        } else {
            // An unknown kind adds no entry, so this failure is the sole trace it leaves in the
            // result.
            ADD_FAILURE() << "an event of kind " << event.kind;
        }
    }
    return entries;
}

std::string design(std::string_view id) {
    return "design " + std::string(id);
}

/// A game on the main menu with the offers of the start closed.
std::unique_ptr<GameHarness> onMainMenu(GameHarness::Options options = GameHarness::Options()) {
    // The harness is returned by pointer, so a scenario can go on playing it and then hand it to
    // the test, which reads the events.
    auto game = std::make_unique<GameHarness>(std::move(options));
    game->store.setInt(keys::kFreePowerupsGiven, 1);
    game->closeSpecialOffers();
    return game;
}

/// From the main menu's play button through the characters to the environments.
void toEnvironments(GameHarness& game, const char* modeButton = "Canvas/MainMenu/PlayButton") {
    // A failed ASSERT leaves just this helper, not the scenario that called it. The scenarios
    // themselves return a game and so have to use EXPECT, as ASSERT works only in functions
    // returning void.
    ASSERT_TRUE(game.press(modeButton));
    game.gameSeconds(0.05);
    ASSERT_TRUE(game.press("Canvas/CharacterSelectionScreen/Panel/SelectedButton"));
}

// Waits for the game to settle before pressing, so it can be called again right after a resume or
// a restart.
void pause(GameHarness& game) {
    ASSERT_TRUE(game.settle());
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
}

/// Level 7 played to its final platform.
void completeLevel(GameHarness& game) {
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.settle());
    // Puts the player one unit above the platform spawned last instead of jumping all the way
    // there, then runs frames until the complete screen is up.
    const Ref<GameObject>& last = game.spawner().allSpawnedPlatforms.back();
    game.player()->transform().setPosition(last->transform().position() + Vec3{0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(game.frameUntil([&game] { return game.isShown("Canvas/LevelCompleteScreen"); }));
}

/// Level 7 lost with its last life, the fail screen up.
void failLevel(GameHarness& game) {
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.settle());
    // With a single life left, one fall ends the run. The player is moved far to the side and
    // below zero height to bring that fall about.
    game.run().Lives = 1;
    game.run().spawnedPlayer->transform().setPosition({500.0f, -3.0f, 0.0f});
    ASSERT_TRUE(game.frameUntil([&game] { return game.isShown("Canvas/GameOverScreen"); }));
}

HouseAdSettings houseAds(std::string_view option = {}) {
    // A copy of the content's settings, so an option applied for one scenario does not carry over
    // into the next.
    HouseAdSettings settings = gameContent().ads.network;
    if (!option.empty()) {
        // An option that is not accepted is reported as a failure, with the returned message
        // shown, but the settings are still handed back and the scenario goes on.
        EXPECT_EQ(applyAdsOption(option, settings), "");
    }
    return settings;
}

// One played session. The name also becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores. The entries are a minimum: a session may send others too,
// provided they are in the catalogue.
struct Scenario {
    const char* name;
    std::function<std::unique_ptr<GameHarness>()> play;
    /// The catalogue entries it must send.
    std::vector<std::string> sends;
};

// GoogleTest finds this by its name and argument type and prints the scenario's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Built on the first call and shared by both tests, so the expected lists that are compared with
// the catalogue are the same ones the played sessions have to meet.
const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = {
        {"MenuButtons",
         [] {
             auto game = onMainMenu();
             toEnvironments(*game);
             EXPECT_TRUE(game->press("Canvas/EnvironmentSelectionScreen/HomeButton"));
             game->store.setInt(keys::kLevelNumber, 6);
             // The home button of the environments is pressed before this restart and not after
             // it, yet its event is expected at the end, so the recorded events have to survive
             // the restart.
             game->restart();
             game->closeSpecialOffers();
             toEnvironments(*game, "Canvas/MainMenu/InfiniteButton");
             EXPECT_TRUE(
                 game->press("Canvas/EnvironmentSelectionScreen/Cards/BasicCard/PlayButton"));
             // Play has to begin before the game is handed back, as the expected start of the
             // infinite mode belongs to the run and not to the button press.
             EXPECT_TRUE(game->frameUntil([&game] { return game->run().isGamePlay; }, 2400));
             return game;
         },
         {design(events::kMainMenuClassicButton), design(events::kMainMenuInfiniteButton),
          design(events::kEnvSelectionHomeButton), design(events::kEnvSelectionPlayButton),
          "progression 1 Infinite_Mode"}},
        {"PauseScreen",
         [] {
             auto game = onMainMenu();
             EXPECT_TRUE(game->playLevel(7, true));
             pause(*game);
             EXPECT_TRUE(game->press("Canvas/PauseScreen/Panel/ResumeButton"));
             // Resume, restart and home each leave the pause screen, so the game is paused again
             // before the next button is tried.
             pause(*game);
             EXPECT_TRUE(game->press("Canvas/PauseScreen/Panel/RestartButton"));
             pause(*game);
             EXPECT_TRUE(game->press("Canvas/PauseScreen/Panel/HomeButton"));
             return game;
         },
         {"progression 1 Level_", design(events::kGameplayPauseButton),
          design(events::kPauseResumeButton), design(events::kPauseRestartButton),
          design(events::kPauseHomeButton)}},
        {"LevelComplete",
         [] {
             auto game = onMainMenu();
             completeLevel(*game);
             // The next button is pressed on the same screen right afterwards, so the double
             // reward must leave that screen up.
             EXPECT_TRUE(game->press("Canvas/LevelCompleteScreen/Panel/DoubleRewardButton"));
             EXPECT_TRUE(game->press("Canvas/LevelCompleteScreen/Panel/NextButton"));
             game->frames(10);
             // The stored level is set back to 7 after moving on, so the second completion, which
             // ends with the home button, is of the same level as the first.
             game->store.setInt(keys::kLevelNumber, 7);
             completeLevel(*game);
             EXPECT_TRUE(game->press("Canvas/LevelCompleteScreen/Panel/HomeButton"));
             return game;
         },
         {"progression 2 Level_", design(events::kLevelCompleteDoubleRewardButton),
          design(events::kLevelCompleteNextButton), design(events::kLevelCompleteHomeButton)}},
        {"LevelFail",
         [] {
             auto game = onMainMenu();
             failLevel(*game);
             // Restart is pressed on the same screen straight after, so this scenario counts on
             // the fail screen staying up when revive is pressed.
             EXPECT_TRUE(game->press("Canvas/GameOverScreen/Panel/ReviveButton"));
             EXPECT_TRUE(game->press("Canvas/GameOverScreen/Panel/RestartButton"));
             game->frames(10);
             failLevel(*game);
             EXPECT_TRUE(game->press("Canvas/GameOverScreen/Panel/HomeButton"));
             return game;
         },
         {"progression 3 Level_", design(events::kGameOverAnotherChanceButton),
          design(events::kGameOverRestartButton), design(events::kGameOverHomeButton)}},
        {"NetworkStartAndBanners",
         [] {
             auto game = onMainMenu(GameHarness::withHouseAds(houseAds("not-ready=1")));
             // The expected list holds a failed and a completed initialisation, so this wait
             // covers a start that fails and then recovers.
             EXPECT_TRUE(
                 game->frameUntil([&game] { return test::adsManager(*game).isInitialized; }, 600));
             EXPECT_TRUE(test::waitForRewardedAd(*game));
             EXPECT_TRUE(game->press("Canvas/MainMenu/SettingsButton"));
             EXPECT_TRUE(game->press("Canvas/SettingsScreen/Panel/CloseButton"));
             // Gives the banner and interstitial requests frames to go out after the settings are
             // closed, since no condition is waited for here.
             game->frames(120);
             return game;
         },
         {design(events::kAdmobInitializeStart), design(events::kAdmobInitializeFailed),
          design(events::kAdmobInitializeComplete), design(events::kNativeAdRequest),
          design(events::kNativeAdLoaded), "ad Request Banner", "ad Show Banner",
          "ad Request RewardedVideo", "ad Loaded RewardedVideo", "ad Request Interstitial"}},
        {"Interstitials",
         [] {
             // The level and the tutorial mark are given through the options, so they are handed
             // over before the harness is constructed, unlike the keys onMainMenu sets afterwards.
             GameHarness::Options options = GameHarness::withHouseAds(houseAds());
             options.prepare = [](MemoryStore& store) {
                 store.setInt(keys::kLevelNumber, 7);
                 store.setInt(keys::kIsTutorialShown, 1);
             };
             auto game = onMainMenu(std::move(options));
             // The two presses meant to bring up an interstitial, play and the pause screen's
             // home, each have their own switch, and both are turned on before any button is
             // pressed.
             game->cloud.canPlayAd_PlayButton_MainMenuScreen = true;
             game->cloud.canPlayAd_HomeButton_PauseScreen = true;
             EXPECT_TRUE(game->frameUntil(
                 [&game] {
                     // The handle may still be empty while the ads start, so it is checked before
                     // the ad is asked whether it has loaded.
                     const auto& splash = test::adsManager(*game).interstitialForSplash;
                     return splash && splash->IsLoaded();
                 },
                 600));
             // The first interstitial is the splash one; the slots come after it.
             toEnvironments(*game);
             EXPECT_TRUE(
                 game->press("Canvas/EnvironmentSelectionScreen/Cards/BasicCard/PlayButton"));
             EXPECT_TRUE(
                 game->frameUntil([&game] { return game->isShown(test::kAdCloseButton); }, 600));
             EXPECT_TRUE(game->press(test::kAdCloseButton));
             // Both conditions are needed before pausing: the run must have begun and the loading
             // screen must be gone.
             EXPECT_TRUE(game->frameUntil(
                 [&game] { return game->run().isGamePlay && !game->isLoading(); }, 2400));
             pause(*game);
             EXPECT_TRUE(game->press("Canvas/PauseScreen/Panel/HomeButton"));
             EXPECT_TRUE(
                 game->frameUntil([&game] { return game->isShown(test::kAdCloseButton); }, 1200));
             EXPECT_TRUE(game->press(test::kAdCloseButton));
             return game;
         },
         {"ad FailedShow Interstitial", "ad Loaded Interstitial", "ad Show Interstitial",
          design(events::kInterstitialAdShowComplete)}},
        {"RewardedAds",
         [] {
             auto game = onMainMenu(GameHarness::withHouseAds(houseAds("latency=2")));
             // The first press waits for a loaded ad and watches it to the end. The second press
             // follows without such a wait, and the scenario ends when the ad overlay is up again.
             EXPECT_TRUE(test::waitForRewardedAd(*game));
             EXPECT_TRUE(game->press("Canvas/MainMenu/FreeCoinsButton"));
             EXPECT_TRUE(test::watchRewardedAdToTheEnd(*game));
             EXPECT_TRUE(game->press("Canvas/MainMenu/FreeCoinsButton"));
             EXPECT_TRUE(
                 game->frameUntil([&game] { return game->isShown(test::kAdOverlay); }, 600));
             return game;
         },
         {"ad Show RewardedVideo", "ad RewardReceived RewardedVideo", "ad FailedShow RewardedVideo",
          design(events::kRewardedAdShowComplete)}},
        {"LoadFailures",
         [] {
             auto game = onMainMenu(GameHarness::withHouseAds(houseAds("fail-loads")));
             game->cloud.canPlayAd_PlayButton_MainMenuScreen = true;
             // Initialisation is expected to succeed even though the loads fail, so what is tested
             // here is the failing loads and not a failing start.
             EXPECT_TRUE(
                 game->frameUntil([&game] { return test::adsManager(*game).isInitialized; }, 600));
             game->frames(120);
             // A rewarded ad is awaited until the loading screen gives up, which also ends
             // the splash interstitial's phase.
             EXPECT_TRUE(game->press("Canvas/MainMenu/FreeCoinsButton"));
             // Must be longer than the loading screen's own time limit, because the next line
             // presses a button on the error panel that follows it.
             game->gameSeconds(31.0);
             EXPECT_TRUE(game->press("Canvas/AdsErrorPanel/Panel/OkButton"));
             toEnvironments(*game);
             EXPECT_TRUE(
                 game->press("Canvas/EnvironmentSelectionScreen/Cards/BasicCard/PlayButton"));
             // A fixed number of frames instead of a wait for play to begin, as the list asks for
             // nothing beyond the two load failures.
             game->frames(180);
             return game;
         },
         {design(events::kRewardedAdLoadFailed), design(events::kInterstitialAdLoadFailed)}},
        {"NativeAd",
         [] {
             auto game = onMainMenu(GameHarness::withHouseAds(houseAds()));
             // The settings screen has to be allowed a native ad and one has to be loaded before
             // it is opened; the show event is expected from that single press.
             game->cloud.canPlayNativeAd_SettingsScreen = true;
             EXPECT_TRUE(
                 game->frameUntil([&game] { return test::adsManager(*game).nativeLoaded; }, 600));
             EXPECT_TRUE(game->press("Canvas/MainMenu/SettingsButton"));
             return game;
         },
         {design(events::kNativeAdShow)}},
    };
    return all;
}

// Compares the lists in both directions without playing a game. The first loop finds a declared
// event no scenario claims, the second an expected entry that is not declared, such as a mistyped
// "ad Show Banner".
TEST(AnalyticsCatalogue, EveryEventOfTheCatalogueIsPlayedByAScenario) {
    std::set<std::string> played;
    for (const Scenario& scenario : scenarios()) {
        // The set merges entries that several scenarios expect, so each is checked once.
        played.insert(scenario.sends.begin(), scenario.sends.end());
    }
    for (const std::string& entry : catalogue()) {
        EXPECT_EQ(played.count(entry), 1u) << "no scenario sends " << entry;
    }
    const std::vector<std::string> all = catalogue();
    for (const std::string& entry : played) {
        EXPECT_TRUE(std::find(all.begin(), all.end(), entry) != all.end())
            << entry << " is not in the catalogue";
    }
}

class CatalogueScenario : public ::testing::TestWithParam<Scenario> {};

// Order and repeats do not matter: an expected entry has to occur at least once, and every
// recorded one has to be declared. Malformed events have already been reported by sent before the
// two loops run.
TEST_P(CatalogueScenario, SendsItsEventsAndOnlyEventsOfTheCatalogue) {
    const std::unique_ptr<GameHarness> game = GetParam().play();
    const std::vector<std::string> events = sent(*game);
    for (const std::string& expected : GetParam().sends) {
        EXPECT_TRUE(std::find(events.begin(), events.end(), expected) != events.end())
            << "never sent: " << expected;
    }
    const std::vector<std::string> all = catalogue();
    for (const std::string& event : events) {
        EXPECT_TRUE(std::find(all.begin(), all.end(), event) != all.end())
            << event << " is not in the catalogue";
    }
}

// Registers one test per scenario, named after it, as in
// Game/CatalogueScenario.SendsItsEventsAndOnlyEventsOfTheCatalogue/PauseScreen, so a single
// session can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Game, CatalogueScenario, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& scenario) {
                             return std::string(scenario.param.name);
                         });

}  // namespace
}  // namespace leap
