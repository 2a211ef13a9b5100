/*
 * Drives the menus to buttons that offer a rewarded ad and checks what the player holds
 * afterwards. One parameterised test keeps a fixed sequence: ready game, way to the button, press,
 * ad watched to its end, grant checked. What differs per purpose comes in as two callbacks. Two
 * plain tests cover the other endings: a reward that is earned but whose screen has gone, and an
 * ad closed before it pays. They start from readyGame() as well, since the press has to find an ad
 * already loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "monetisation/ads_initializer.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// A player who has had the first-run gift, on the main menu with the offers closed, whose
/// network has started and holds a rewarded ad.
std::unique_ptr<GameHarness> readyGame() {
    auto game = std::make_unique<GameHarness>(GameHarness::withHouseAds());
    game->store.setInt(keys::kFreePowerupsGiven, 1);
    game->closeSpecialOffers();
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. When no
    // ad comes, the failure is recorded and the test still runs on with this game. The same holds
    // for the reach callbacks below, which return a path.
    EXPECT_TRUE(test::waitForRewardedAd(*game));
    return game;
}

/// Level 7 completed with 7 coins, its complete screen shown.
void completeLevel(GameHarness& game) {
    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on to
    // its own press and checks.
    ASSERT_TRUE(game.playLevel(7, true));
    // These 7 coins are part of the 107 that the level pays undoubled, so changing them changes
    // the 107 and the 214 expected below.
    game.player()->coinsCollected = 7;
    game.menu().showLevelCompleteScreen();
    game.frames();
}

/// Level 7 failed with no life left, its fail screen shown.
void failLevel(GameHarness& game) {
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.settle());
    game.run().Lives = 0;
    game.menu().showLevelFailScreen();
    game.frames();
}

struct PurposeCase {
    // Also becomes the last part of the test's name, so it has to be unique in the list and made
    // of letters and digits, as GoogleTest demands.
    const char* name;
    RewardedAdType purpose;
    /// Brings the game to the button and returns its path.
    std::function<std::string(GameHarness&)> reach;
    /// Checks the grant once the ad was watched to its end.
    std::function<void(GameHarness&)> granted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurposeCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const PurposeCase& c, std::ostream* out) {
    *out << c.name;
}

class RewardedPurpose : public ::testing::TestWithParam<PurposeCase> {};

TEST_P(RewardedPurpose, PaysItsGrantOnceTheAdWasWatchedToItsEnd) {
    std::unique_ptr<GameHarness> game = readyGame();
    const std::string button = GetParam().reach(*game);
    ASSERT_TRUE(game->press(button));
    // Checked while the ad is still up: the purpose has to be set by the press itself, before
    // there is a reward to hand out.
    EXPECT_EQ(AdsInitializer::Instance(game->world()).currentAdType, GetParam().purpose);
    ASSERT_TRUE(test::watchRewardedAdToTheEnd(*game));
    // Counted once whatever the purpose, apart from the grant that the row checks next.
    EXPECT_EQ(game->pref(keys::kAdsWatchedToday), 1);
    GetParam().granted(*game);
}

INSTANTIATE_TEST_SUITE_P(
    Purposes, RewardedPurpose,
    ::testing::Values(
        PurposeCase{"FreeCoins", RewardedAdType::FREECOINS,
                    [](GameHarness& game) {
                        // Starting from 25 shows that the grant is added to the balance and does
                        // not replace it: 25 + 500 = 525.
                        game.store.setInt(keys::kCoins, 25);
                        return std::string("Canvas/MainMenu/FreeCoinsButton");
                    },
                    [](GameHarness& game) {
                        EXPECT_EQ(game.pref(keys::kCoins), 525);
                        EXPECT_EQ(game.text("Canvas/MainMenu/CoinBar/CoinsText"), "525");
                    }},
        PurposeCase{"Revive", RewardedAdType::REVIVE,
                    [](GameHarness& game) {
                        failLevel(game);
                        return std::string("Canvas/GameOverScreen/Panel/ReviveButton");
                    },
                    [](GameHarness& game) {
                        EXPECT_FALSE(game.isShown("Canvas/GameOverScreen"));
                        EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen"));
                        EXPECT_NE(game.player(), nullptr) << "the run goes on";
                    }},
        PurposeCase{"DoubleReward", RewardedAdType::DOUBLEREWARD,
                    [](GameHarness& game) {
                        completeLevel(game);
                        return std::string("Canvas/LevelCompleteScreen/Panel/DoubleRewardButton");
                    },
                    [](GameHarness& game) {
                        // Twice the plain reward of 107 coins and 1 gem, which the test of the
                        // late double reward below finds in the store.
                        EXPECT_EQ(game.text("Canvas/LevelCompleteScreen/Panel/CoinsText"), "214");
                        EXPECT_EQ(game.text("Canvas/LevelCompleteScreen/Panel/GemsText"), "2");
                    }},
        PurposeCase{"CharacterStepOnTheNativeAdVariant", RewardedAdType::FREECHARACTER,
                    [](GameHarness& game) {
                        game.cloud.canPlayNativeAd_CharacterSelectionScreen = true;
                        // The native variant of the screen needs a loaded native ad, so the wait
                        // comes before Play is pressed.
                        EXPECT_TRUE(game.frameUntil(
                            [&game] { return test::adsManager(game).nativeLoaded; }, 600));
                        EXPECT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
                        EXPECT_TRUE(game.isShown("Canvas/CharacterSelectionScreenWithNativeAd"));
                        game.gameSeconds(0.05);
                        EXPECT_TRUE(game.press(
                            "Canvas/CharacterSelectionScreenWithNativeAd/Panel/NextButton"));
                        return std::string(
                            "Canvas/CharacterSelectionScreenWithNativeAd/Panel/AdsButton");
                    },
                    [](GameHarness& game) {
                        // This grant is a step and not the character itself: one ad of the three
                        // is counted, under index 1, after a single press of Next.
                        EXPECT_EQ(game.pref(keys::adsWatched(1)), 1);
                        EXPECT_EQ(game.text("Canvas/CharacterSelectionScreenWithNativeAd/Panel/"
                                            "AdsButton/AdsText"),
                                  "1/3");
                    }}),
    [](const ::testing::TestParamInfo<PurposeCase>& purpose) {
        return std::string(purpose.param.name);
    });

// The reward is earned first, then the ad is closed and Next pressed straight after, so the
// doubling finds its screen already left. The level still pays its 107 coins and 1 gem, and the ad
// still counts for the day.
TEST(RewardedAds, ADoubleRewardArrivingAfterItsScreenWasLeftOnlyCountsTheAd) {
    std::unique_ptr<GameHarness> game = readyGame();
    completeLevel(*game);
    ASSERT_TRUE(game->press("Canvas/LevelCompleteScreen/Panel/DoubleRewardButton"));
    FullScreenAdOverlay& overlay = test::adOverlay(*game);
    ASSERT_TRUE(game->frameUntil([&overlay] { return overlay.rewardEarned(); }, 1200));
    ASSERT_TRUE(game->press(test::kAdCloseButton));
    ASSERT_TRUE(game->press("Canvas/LevelCompleteScreen/Panel/NextButton"));
    // Leaves time for a late grant to come in; without it, a wrongly doubled payment could arrive
    // after the checks.
    game->gameSeconds(1.0);
    EXPECT_EQ(game->pref(keys::kCoins), 107) << "the reward was paid undoubled";
    EXPECT_EQ(game->pref(keys::kGems), 1);
    EXPECT_EQ(game->pref(keys::kAdsWatchedToday), 1);
}

TEST(RewardedAds, AFreeCoinsAdClosedEarlyPaysNothing) {
    std::unique_ptr<GameHarness> game = readyGame();
    ASSERT_TRUE(game->press("Canvas/MainMenu/FreeCoinsButton"));
    ASSERT_TRUE(game->isShown(test::kAdOverlay));
    EXPECT_TRUE(game->isShown(test::kAdCloseButton)) << "a rewarded ad can be left at any time";
    // Part of the ad is played, yet short of its reward, so the close counts as leaving early.
    game->frames(300);
    const auto requests = [&game] {
        const std::vector<std::string> events = game->adEvents();
        return std::count(events.begin(), events.end(),
                          "Request RewardedVideo " + gameContent().ads.units.rewarded);
    };
    // Taken just before the close, so the request that loaded the present ad is already in the
    // count and the later difference is due to the close.
    const auto before = requests();
    ASSERT_TRUE(game->press(test::kAdCloseButton));
    game->gameSeconds(2.0);
    EXPECT_EQ(game->pref(keys::kCoins), 0);
    EXPECT_EQ(game->pref(keys::kAdsWatchedToday), 0);
    EXPECT_EQ(requests(), before + 1) << "the next one is asked for after the close";
}

}  // namespace
}  // namespace leap
