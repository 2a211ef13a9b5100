/*
 * Opens games on the splash and checks which ads appear there and what becomes of them in the main
 * scene. Each test sets the cloud flags that allow or hold back an ad, then steps frames until the
 * awaited state. The frame limits turn an ad that does not come into a failure instead of a hang.
 * Visible panels are checked on the canvas, while the harness's event list tells which ad unit was
 * shown or tried.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/splash_screen_manager.hpp"
#include "platform/engine/transform.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kSplashAdPanel = "Canvas/SplashScreenNativeAd";

bool inMainScene(GameHarness& game) {
    return game.world().scenes().activeSceneIndex() == 1;
}

TEST(SplashAds, TheSplashInterstitialShowsAtTheEndAndLaterOnesUseTheSlots) {
    GameHarness game(GameHarness::withHouseAds(std::nullopt, GameHarness::Opening::Splash));
    game.cloud.canPlayAd_AutoAtEnd_SplashScreen = true;
    ASSERT_TRUE(game.frameUntil([&game] { return game.isShown(test::kAdOverlay); }, 2400));
    const std::string unit = gameContent().ads.units.splashInterstitial;
    const std::vector<std::string> ads = game.adEvents();
    EXPECT_NE(std::find(ads.begin(), ads.end(), "Show Interstitial " + unit), ads.end());
    // Already set while the ad is open, so it does not wait for the close.
    EXPECT_TRUE(test::adsManager(game).splashInterstitialDone);
    ASSERT_TRUE(game.frameUntil([&game] { return inMainScene(game); }, 600))
        << "the main scene loads under the ad";
    EXPECT_TRUE(game.isShown(test::kAdOverlay)) << "the ad stays over the new scene";
    // The button may come later than the ad, so the press has to wait for it.
    ASSERT_TRUE(game.frameUntil([&game] { return game.isShown(test::kAdCloseButton); }, 600));
    ASSERT_TRUE(game.press(test::kAdCloseButton));
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));
    // The splash ad closed matches no slot: nothing is asked for again, and the next
    // interstitial is tried from the slots.
    test::adsManager(game).showInterstitial();
    const std::vector<std::string> after = game.adEvents();
    // Whether the slot's ad has loaded by now is left open, so a show and a failed show both count
    // as the one try. The strings are compared whole, so "FailedShow" is not counted twice.
    EXPECT_EQ(std::count(after.begin(), after.end(),
                         "FailedShow Interstitial " + gameContent().ads.units.interstitials[0]) +
                  std::count(after.begin(), after.end(),
                             "Show Interstitial " + gameContent().ads.units.interstitials[0]),
              1);
}

TEST(SplashAds, ANativeAdOnTheSplashMakesRoomForItself) {
    GameHarness game(GameHarness::withHouseAds(std::nullopt, GameHarness::Opening::Splash));
    game.cloud.canPlayNativeAd_SplashScreen = true;
    ASSERT_TRUE(game.frameUntil([&game] { return game.isShown(kSplashAdPanel); }, 1200));
    game.frames(2);
    const std::string panel = std::string(kSplashAdPanel) + "/NativeAdPanel";
    EXPECT_FALSE(game.text(panel + "/Headline").empty());
    EXPECT_EQ(game.text(panel + "/Advertiser"), "Leapling");
    SplashScreenManager& splash = SplashScreenManager::Instance(game.world());
    EXPECT_FLOAT_EQ(splash.loadingText->transform().localPosition().y, -749.0001f);
    EXPECT_FLOAT_EQ(splash.GameTitle->transform().localPosition().y, 700.8f);
    // The ad on the panel has been used up: the flag is false while it is still on screen.
    EXPECT_EQ(test::adsManager(game).nativeLoaded, false);
}

// Both ad flags are on, which leaves the offer as the reason for their absence. It is set on the
// cloud side, with nothing put in the player's store.
TEST(SplashAds, AnOfferKnownOnlyFromTheCloudKeepsBothSplashAdsAway) {
    GameHarness game(GameHarness::withHouseAds(std::nullopt, GameHarness::Opening::Splash));
    game.cloud.canPlayAd_AutoAtEnd_SplashScreen = true;
    game.cloud.canPlayNativeAd_SplashScreen = true;
    game.cloud.specialOfferType = "Weekly";
    // The splash has to be over before absence means anything; an earlier check could pass just
    // because the ad was still to come.
    ASSERT_TRUE(game.frameUntil([&game] { return inMainScene(game); }, 2400));
    EXPECT_FALSE(game.isShown(test::kAdOverlay));
    const std::vector<std::string> ads = game.adEvents();
    // rfind with position 0 tests for a prefix, so "FailedShow" events do not match. The unit is
    // left out, so an interstitial from a slot would be caught too.
    EXPECT_EQ(std::count_if(ads.begin(), ads.end(),
                            [](const std::string& event) {
                                return event.rfind("Show ", 0) == 0 &&
                                       event.find("Interstitial") != std::string::npos;
                            }),
              0);
    EXPECT_FALSE(game.isShown(kSplashAdPanel));
}

}  // namespace
}  // namespace leap
