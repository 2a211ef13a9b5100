/*
 * Plays the ad manager against the content's house ad network and judges it by the events it logs,
 * the overlays on screen and the saved values. An option string makes the network slow, unready or
 * empty, and must be fixed before the game is built. After that a test usually waits for the
 * start, puts the manager, cloud switches or store into the wanted state, and only then presses
 * buttons. Waits are counted in frames or in game seconds, and the two part ways once the time
 * scale is 0.
 */
#include "monetisation/google_ads_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analytics/analytics_events.hpp"
#include "core/pref_keys.hpp"
#include "monetisation/ad_presenter.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/clickability.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// The content's house ad network with the `--ads` option `option` applied.
HouseAdSettings network(std::string_view option = {}) {
    // The settings are copied, so an option applied for one test leaves the shared content as it
    // was. applyAdsOption answers with a text, and an empty one means that the option was
    // accepted.
    HouseAdSettings settings = gameContent().ads.network;
    if (!option.empty()) {
        EXPECT_EQ(applyAdsOption(option, settings), "");
    }
    return settings;
}

const AdUnitsContent& units() {
    return gameContent().ads.units;
}

std::size_t count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
}

/// Runs until the network's start attempts are over: it started, or it gave up.
bool waitForStart(GameHarness& game) {
    // The 1200 frames are about twenty seconds at sixty frames a second, enough for the first
    // attempt and its retries. The result is false when the network has not started by then.
    return game.frameUntil([&game] { return test::adsManager(game).isInitialized; }, 1200);
}

struct StartCase {
    const char* name;
    const char* option;
    int failedReports;
    bool started;
};

// GoogleTest calls this to name the parameter in its messages instead of dumping its bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class NetworkStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(NetworkStart, RetriesAfterEachNotReadyAnswerAtMostFiveTimes) {
    GameHarness game(GameHarness::withHouseAds(network(GetParam().option)));
    // Stops just short of the delay, so the next check catches a start that comes too early.
    EXPECT_TRUE(game.gameSeconds(GoogleAdsManager::kInitializeDelaySeconds - 0.05));
    EXPECT_EQ(count(game.designEvents(), std::string(events::kAdmobInitializeStart)), 0u)
        << "the network starts one second in";
    // The condition is never met, so the full 1200 frames run. Stopping at the first success would
    // miss a surplus retry or a second start report.
    game.frameUntil([] { return false; }, 1200);
    const std::vector<std::string> design = game.designEvents();
    EXPECT_EQ(count(design, std::string(events::kAdmobInitializeStart)), 1u);
    EXPECT_EQ(count(design, std::string(events::kAdmobInitializeFailed)),
              static_cast<std::size_t>(GetParam().failedReports));
    EXPECT_EQ(count(design, std::string(events::kAdmobInitializeComplete)),
              GetParam().started ? 1u : 0u);
    EXPECT_EQ(test::adsManager(game).isInitialized, GetParam().started);
    // A started network asks for the interstitials (the splash one while its phase lasts),
    // a native ad, the app-open ad and the rewarded ad.
    const std::vector<std::string> ads = game.adEvents();
    EXPECT_EQ(count(ads, "Request RewardedVideo " + units().rewarded),
              GetParam().started ? 1u : 0u);
    // Three slots ask for the splash unit on top of the menus' own request, 1 + 3 = 4. Without a
    // start just the menus' request is logged.
    EXPECT_EQ(count(ads, "Request Interstitial " + units().splashInterstitial),
              GetParam().started ? 4u : 1u)
        << "one from the menus' start, then one per slot";
    EXPECT_EQ(test::adsManager(game).appOpenAd != nullptr, GetParam().started);
}

// The first attempt is followed by up to five retries. With not-ready=5 the attempts 1 to 5 fail
// and the sixth succeeds, giving 5 reports and a start; with never-ready the sixth fails too,
// giving 6 reports and no start.
INSTANTIATE_TEST_SUITE_P(
    Networks, NetworkStart,
    ::testing::Values(StartCase{"Ready", "", 0, true},
                      StartCase{"ReadyAtTheThirdAttempt", "not-ready=2", 2, true},
                      StartCase{"ReadyAtTheLastRetry", "not-ready=5", 5, true},
                      StartCase{"NeverReady", "never-ready", 6, false}),
    [](const ::testing::TestParamInfo<StartCase>& start) { return std::string(start.param.name); });

/// A game on the main menu, with the special offers of the start closed, whose house ad
/// network behaves by the `--ads` option given to `open`.
class AdsTest : public ::testing::Test {
protected:
    // Has to be the first call of a test, since the other helpers use the game it creates. The
    // special offers are closed here because they would otherwise stand over the main menu.
    GameHarness& open(std::string_view option = {}) {
        game_ = std::make_unique<GameHarness>(GameHarness::withHouseAds(network(option)));
        game_->closeSpecialOffers();
        return *game_;
    }
    /// Runs until the network has started and its rewarded ad has arrived.
    void startNetwork() {
        // A failed ASSERT in a helper returns from the helper alone, and the test that called it
        // carries on with its failure recorded.
        ASSERT_TRUE(waitForStart(*game_));
        ASSERT_TRUE(test::waitForRewardedAd(*game_));
    }
    /// Goes from the main menu through the characters and environments to the basic play
    /// button, which starts the run behind the loading screen.
    void pressPlay() {
        ASSERT_TRUE(game_->press("Canvas/MainMenu/PlayButton"));
        game_->gameSeconds(0.05);
        ASSERT_TRUE(game_->press("Canvas/CharacterSelectionScreen/Panel/SelectedButton"));
        ASSERT_TRUE(game_->press("Canvas/EnvironmentSelectionScreen/Cards/BasicCard/PlayButton"));
    }

private:
    std::unique_ptr<GameHarness> game_;
};

TEST_F(AdsTest, AnAdFreePlayerGetsOnlyTheRewardedAd) {
    GameHarness& game = open();
    // The flag is saved before the network has started, so the requests made at the start already
    // take it into account.
    game.store.setInt(keys::kAdsRemoved, 1);
    startNetwork();
    const std::vector<std::string> ads = game.adEvents();
    EXPECT_EQ(count(ads, "Request RewardedVideo " + units().rewarded), 1u);
    // The three slot requests seen for a paying-nothing player are absent, which leaves 1 instead
    // of 4.
    EXPECT_EQ(count(ads, "Request Interstitial " + units().splashInterstitial), 1u)
        << "only the menus' own first request";
    EXPECT_EQ(count(game.designEvents(), std::string(events::kNativeAdRequest)), 1u);
    EXPECT_EQ(test::adsManager(game).appOpenAd, nullptr);

    // From here nothing may be logged: neither an interstitial asked for directly nor a return
    // from the background, which would otherwise bring up the app-open ad, may even record a
    // failed show.
    const std::size_t before = game.adEvents().size();
    test::adsManager(game).showInterstitial();
    game.world().system<Application>().setInBackground(true);
    game.world().system<Application>().setInBackground(false);
    game.frames(120);
    EXPECT_FALSE(game.isShown(test::kAdOverlay));
    EXPECT_FALSE(game.isShown(test::kAdLoadingScreen));
    EXPECT_EQ(game.adEvents().size(), before);
}

TEST_F(AdsTest, WithEveryInterstitialSlotEmptyEachSlotIsAskedForAgainThenTheLoadingScreen) {
    GameHarness& noFill = open("fail-loads");
    ASSERT_TRUE(waitForStart(noFill));
    // Gives the loads requested at the start time to fail before the events are counted.
    noFill.frames(120);
    // Ends the splash phase, so that the slots work with their own units, the ones the expected
    // list is built from.
    test::adsManager(noFill).splashInterstitialDone = true;
    noFill.cloud.canPlayAd_PlayButton_MainMenuScreen = true;
    const std::size_t before = noFill.adEvents().size();
    pressPlay();
    const std::vector<std::string> all = noFill.adEvents();
    // Keeps the events logged since the press alone. The list only grows, so the earlier size
    // marks where they begin.
    std::vector<std::string> fromPlay(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // Leaving the main menu touches the banners as well, and their events would break up the exact
    // sequence compared below.
    std::erase_if(fromPlay, [](const std::string& event) {
        return event.find("Banner") != std::string::npos;
    });
    std::vector<std::string> expected;
    for (const std::string& unit : units().interstitials) {
        // The order is part of the check: each slot fails and is asked for again before the next
        // one is tried, as in FailedShow A, Request A, FailedShow B, Request B.
        expected.push_back("FailedShow Interstitial " + unit);
        expected.push_back("Request Interstitial " + unit);
    }
    EXPECT_EQ(fromPlay, expected);
    EXPECT_TRUE(noFill.isShown(test::kAdLoadingScreen));
    // The loading screen is up for an interstitial, so it must not be marked as a wait for a
    // reward.
    EXPECT_FALSE(test::adsManager(noFill).isAdCalledRewarded);
    EXPECT_FALSE(noFill.isShown(test::kAdOverlay));
}

TEST_F(AdsTest, ARewardedAdArrivingBehindTheLoadingScreenPlaysAtOnceAndPaysAfterItsEnd) {
    GameHarness& game3 = open("latency=3");
    ASSERT_TRUE(waitForStart(game3));
    ASSERT_TRUE(test::waitForRewardedAd(game3));
    // One rewarded ad pays 500 coins, so the balance goes from 40 to 540 after the first and to
    // 1040 after the second.
    game3.store.setInt(keys::kCoins, 40);
    // The first press takes the loaded ad; its close asks for the next, which takes three
    // seconds, so the second press waits behind the loading screen.
    ASSERT_TRUE(game3.press("Canvas/MainMenu/FreeCoinsButton"));
    ASSERT_TRUE(test::watchRewardedAdToTheEnd(game3));
    EXPECT_EQ(game3.pref(keys::kCoins), 540);
    // Read before the second press, because the ad sets the scale to 0 and closing it has to bring
    // back this value.
    const float timeScaleBefore = game3.world().time().timeScale();
    ASSERT_TRUE(game3.press("Canvas/MainMenu/FreeCoinsButton"));
    EXPECT_TRUE(game3.isShown(test::kAdLoadingScreen));
    EXPECT_TRUE(test::adsManager(game3).isAdCalledRewarded);
    EXPECT_FALSE(game3.isShown(test::kAdOverlay));
    ASSERT_TRUE(game3.frameUntil([&game3] { return game3.isShown(test::kAdOverlay); }, 400));
    EXPECT_FALSE(game3.isShown(test::kAdLoadingScreen));
    // One load is from the network's start. The other belongs to the request made by the second
    // press, which took the place of the one made when the first ad closed.
    EXPECT_EQ(count(game3.adEvents(), "Loaded RewardedVideo " + units().rewarded), 2u)
        << "the load the press replaced never reports";

    FullScreenAdOverlay& overlay = test::adOverlay(game3);
    ASSERT_TRUE(game3.frameUntil([&overlay] { return overlay.rewardEarned(); }, 1200));
    EXPECT_EQ(game3.adEvents().back(), "RewardReceived RewardedVideo " + units().rewarded);
    EXPECT_FLOAT_EQ(game3.world().time().timeScale(), 0.0f) << "the game stands still under the ad";
    // The reward is earned but the ad is still open, and the coins must not move before it is
    // closed.
    EXPECT_EQ(game3.pref(keys::kCoins), 540);
    ASSERT_TRUE(game3.press(test::kAdCloseButton));
    EXPECT_FLOAT_EQ(game3.world().time().timeScale(), timeScaleBefore);
    // 0.15 seconds falls before the grant at 0.2, and the further 0.1 makes 0.25, just past it.
    // The two checks together pin the delay from both sides.
    EXPECT_TRUE(game3.gameSeconds(0.15));
    EXPECT_EQ(game3.pref(keys::kCoins), 540) << "the grant comes 0.2 game seconds later";
    EXPECT_TRUE(game3.gameSeconds(0.1));
    EXPECT_EQ(game3.pref(keys::kCoins), 1040);
    EXPECT_EQ(game3.pref(keys::kAdsWatchedToday), 2);
    EXPECT_EQ(game3.text("Canvas/MainMenu/CoinBar/CoinsText"), "1040");
    EXPECT_EQ(count(game3.designEvents(), std::string(events::kRewardedAdShowComplete)), 2u);
}

TEST_F(AdsTest, AClosedInterstitialIsAskedForAgainAndItsSlotIsTheFirstLoaded) {
    GameHarness& game = open();
    startNetwork();
    // The slots were filled with the splash unit at the start. With the phase marked as over,
    // asking for each slot again loads its own unit, so the order matters here.
    test::adsManager(game).splashInterstitialDone = true;
    test::adsManager(game).RequestInterstitial(0);
    test::adsManager(game).RequestInterstitial(1);
    test::adsManager(game).RequestInterstitial(2);
    ASSERT_TRUE(test::waitForInterstitials(game));
    game.cloud.canPlayAd_PlayButton_MainMenuScreen = true;
    pressPlay();
    ASSERT_TRUE(game.isShown(test::kAdOverlay));
    // With the three slots loaded, the lowest index is the one shown.
    EXPECT_EQ(game.adEvents().back(), "Show Interstitial " + units().interstitials[0]);
    EXPECT_FALSE(game.isShown(test::kAdCloseButton)) << "the close button waits for the countdown";
    EXPECT_TRUE(game.isLoading()) << "the loading screen waits under the ad";
    const float length = gameContent().ads.interstitialCloseSeconds;
    // Sixty frames make a second. For a countdown of 5 seconds this runs 290 frames, where the
    // button must still be hidden, and the 20 more below reach frame 310, where it must be there.
    game.frames(static_cast<int>(length * 60.0f) - 10);
    EXPECT_FALSE(game.isShown(test::kAdCloseButton));
    game.frames(20);
    ASSERT_TRUE(game.press(test::kAdCloseButton));
    EXPECT_FALSE(game.isShown(test::kAdOverlay));
    EXPECT_EQ(game.designEvents().back(), events::kInterstitialAdShowComplete);
    // Closing asks for the same slot again, after which the run behind the ad is let through.
    EXPECT_EQ(game.adEvents().back(), "Request Interstitial " + units().interstitials[0]);
    ASSERT_TRUE(game.frameUntil([&game] { return game.run().isGamePlay; }, 2400));
}

TEST_F(AdsTest, TheLoadingScreenGivesUpAfterThirtyGameSecondsAndTellsAPlayerWhoWaitedForAReward) {
    GameHarness& never = open("never-ready");
    never.store.setInt(keys::kCoins, 10);
    ASSERT_TRUE(never.press("Canvas/MainMenu/FreeCoinsButton"));
    ASSERT_TRUE(never.isShown(test::kAdLoadingScreen));
    // With no network there is nothing to show, so the press logs a failed show and the wait
    // begins.
    EXPECT_EQ(never.adEvents().back(), "FailedShow RewardedVideo " + units().rewarded);
    // At a time scale of 0 the wait stands still.
    const float scale = never.world().time().timeScale();
    never.world().time().setTimeScale(0.0f);
    // 3000 frames are about fifty seconds, well beyond the limit, yet none of it counts because no
    // game time passes.
    never.frames(3000);
    EXPECT_TRUE(never.isShown(test::kAdLoadingScreen));
    never.world().time().setTimeScale(scale);
    // 29.5 seconds stays under the limit of thirty and 0.6 more makes 30.1, which crosses it.
    ASSERT_TRUE(never.gameSeconds(29.5));
    EXPECT_TRUE(never.isShown(test::kAdLoadingScreen));
    ASSERT_TRUE(never.gameSeconds(0.6));
    EXPECT_FALSE(never.isShown(test::kAdLoadingScreen));
    EXPECT_TRUE(never.isShown("Canvas/AdsErrorPanel"));
    // Giving up also ends the splash phase. The player gets the error panel, while the coins and
    // the count of watched ads stay untouched.
    EXPECT_TRUE(test::adsManager(never).splashInterstitialDone);
    EXPECT_EQ(never.pref(keys::kCoins), 10);
    EXPECT_EQ(never.pref(keys::kAdsWatchedToday), 0);
}

TEST_F(AdsTest, TheAppOpenAdLeavesAPausedRunPausedAndEverywhereElseSetsTheRunningTimeScale) {
    GameHarness& game = open();
    startNetwork();
    // The ad must have arrived before the game goes to the background, or the return would have
    // nothing to show.
    ASSERT_TRUE(
        game.frameUntil([&game] { return test::adsManager(game).appOpenAd != nullptr; }, 600));
    Application& app = game.world().system<Application>();
    app.setInBackground(true);
    game.frames(2);
    app.setInBackground(false);
    game.frames(1);
    ASSERT_TRUE(game.isShown(test::kAdContinueButton));
    ASSERT_TRUE(game.press(test::kAdContinueButton));
    // The time scale is set a short delay after the ad is dismissed, so the check waits until just
    // past it.
    EXPECT_TRUE(game.gameSeconds(GoogleAdsManager::kTimeScaleDelaySeconds + 0.05));
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), GoogleAdsManager::kPlayingTimeScale);

    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.settle());
    // The first app-open ad has been used up, so the second half waits for its successor before
    // pausing.
    ASSERT_TRUE(
        game.frameUntil([&game] { return test::adsManager(game).appOpenAd != nullptr; }, 600));
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    ASSERT_FLOAT_EQ(game.world().time().timeScale(), 0.0f);
    app.setInBackground(true);
    app.setInBackground(false);
    game.frames(1);
    ASSERT_TRUE(game.press(test::kAdContinueButton));
    // Counted in frames because game time stands still in a paused run. Ten seconds leave ample
    // room for a delayed change of the time scale to show itself, and there must be none.
    game.frames(600);
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 0.0f);
    EXPECT_FALSE(game.hud().moveSlider);
    EXPECT_TRUE(game.isShown("Canvas/PauseScreen"));
}

TEST_F(AdsTest, ANativeAdWaitsForAPanelAndIsDrawnIntoExactlyOne) {
    GameHarness& game = open();
    startNetwork();
    ASSERT_TRUE(game.frameUntil([&game] { return test::adsManager(game).nativeLoaded; }, 600));
    // An arrived ad is kept for as long as no panel takes it, so five idle seconds change nothing.
    game.frames(300);
    EXPECT_TRUE(test::adsManager(game).nativeLoaded) << "no screen has asked for it yet";
    const std::size_t requests = count(game.designEvents(), std::string(events::kNativeAdRequest));
    // Switched on before the press, since opening the screen is what decides between its two
    // variants.
    game.cloud.canPlayNativeAd_SettingsScreen = true;
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    const std::string panel = "Canvas/SettingsScreenWithNativeAd/Panel/NativeAdPanel";
    ASSERT_TRUE(game.isShown(panel));
    // Drawing the ad into the panel uses it up, which clears the flag and sends the next request.
    EXPECT_FALSE(test::adsManager(game).nativeLoaded);
    const std::string headline = game.text(panel + "/Headline");
    EXPECT_FALSE(headline.empty());
    EXPECT_EQ(game.text(panel + "/Advertiser"), "Leapling");
    EXPECT_FALSE(game.text(panel + "/CallToAction/Label").empty());
    EXPECT_EQ(count(game.designEvents(), std::string(events::kNativeAdShow)), 1u);
    EXPECT_EQ(count(game.designEvents(), std::string(events::kNativeAdRequest)), requests + 1)
        << "the next one is asked for at once";
    const auto& creatives = gameContent().ads.network.creatives;
    // The headline is matched against the content's creatives, so text left in the panel by the
    // scene does not pass.
    EXPECT_TRUE(
        std::any_of(creatives.begin(), creatives.end(),
                    [&headline](const HouseAdCreative& c) { return c.headline == headline; }));
}

TEST_F(AdsTest, TheNewestBannerIsDrawnAndPlayTakesItAway) {
    GameHarness& game = open();
    startNetwork();
    AdPresenter& presenter = *test::adsManager(game).presenter;
    // The menus' start asked before the network had started; each showing of the main menu
    // asks for one more.
    EXPECT_TRUE(presenter.banners().empty());
    // Two visits to the settings show the main menu twice more, which makes two banner requests.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
        ASSERT_TRUE(game.press("Canvas/SettingsScreen/Panel/CloseButton"));
    }
    ASSERT_TRUE(game.frameUntil([&presenter] { return presenter.banners().size() == 2; }, 600));
    // Counts the strips that are drawn. The list also holds older ones, which stay loaded but
    // hidden under the newest.
    const auto shown = [&presenter] {
        return std::count_if(presenter.banners().begin(), presenter.banners().end(),
                             [](const Ref<GameObject>& strip) { return strip->activeSelf(); });
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(presenter.banners().back()->activeSelf());
    const std::size_t banners = presenter.banners().size();
    pressPlay();
    // With two banners loaded, play removes the last and leaves one, which must become active
    // again.
    EXPECT_EQ(presenter.banners().size(), banners - 1) << "the banner asked for last goes";
    EXPECT_EQ(shown(), 1) << "the one under it shows again";
}

// The menus' first banner stays on after play takes the newest one away, so the run's walk
// and powerup buttons stand above it, where a finger reaches them, and return to the bottom
// once no banner is drawn.
TEST_F(AdsTest, TheRunsBottomControlsStandClearOfTheBanner) {
    GameHarness& game = open();
    startNetwork();
    AdPresenter& presenter = *test::adsManager(game).presenter;
    // Two banners are needed: play takes the newest away, and the remaining one is what the
    // controls have to clear.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
        ASSERT_TRUE(game.press("Canvas/SettingsScreen/Panel/CloseButton"));
    }
    ASSERT_TRUE(game.frameUntil([&presenter] { return presenter.banners().size() == 2; }, 600));
    // Both values are saved before play is pressed, so the run begins at level 8 with the tutorial
    // marked as shown.
    game.store.setInt(keys::kIsTutorialShown, 1);
    game.storeLevel(8);
    pressPlay();
    ASSERT_TRUE(game.frameUntil([&game] { return !game.isLoading(); }, 900));
    ASSERT_TRUE(game.isShown("Canvas/GamePlayScreen"));
    const float bannerTop = presenter.bannerTop();
    ASSERT_GT(bannerTop, 0.0f) << "the menus' first banner is still drawn";

    const char* const controls[] = {"WalkLeftButton", "WalkRightButton", "ParabolaPowerUp/Button",
                                    "ShieldPowerUp/Button", "InvincibilityPowerUp/Button"};
    std::vector<float> bottoms;
    for (const char* control : controls) {
        const std::string path = std::string("Canvas/GamePlayScreen/") + control;
        ASSERT_TRUE(game.isShown(path)) << path;
        EXPECT_EQ(game.clickability(path), Clickability::Clickable) << path;
        const UiRect rect = game.find(path)->getComponent<RectTransform>()->worldRect();
        // A rectangle's y is its lower edge, measured upward like the banner's top, so a control
        // that starts at or above that height is not covered.
        EXPECT_GE(rect.y, bannerTop) << path << " reaches under the banner";
        bottoms.push_back(rect.y);
    }

    test::adsManager(game).destroyAllBanners();
    game.frames(1);
    for (std::size_t index = 0; index < bottoms.size(); ++index) {
        const std::string path = std::string("Canvas/GamePlayScreen/") + controls[index];
        // Each control drops by exactly the banner's height. One standing at 130 over a banner top
        // of 100 has to come to rest at 30, which also shows that the lift was not applied twice.
        EXPECT_FLOAT_EQ(game.find(path)->getComponent<RectTransform>()->worldRect().y,
                        bottoms[index] - bannerTop)
            << path;
        EXPECT_EQ(game.clickability(path), Clickability::Clickable) << path;
    }
}

}  // namespace
}  // namespace leap
