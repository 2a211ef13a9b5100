/*
 * Opens screens through the game's menu handler and checks which variant appears, the plain one or
 * the one with a native ad, and what that costs in switch refreshes and ad requests. A test first
 * scripts the saved preferences, the cloud switches and the ad source, then calls the menu, then
 * reads back the shown objects, the counters and the menu's own flags. Counters and flags outlive
 * a single call, so tests that loop over cases reset them before the step they measure. The last
 * two tests cover the menu state and the single instance of the handler.
 */
#include "menus/menu_handler.hpp"

#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

/// The main menu with the special offers of the start closed, its remote switches and
/// native ads scripted by the test.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() { game.closeSpecialOffers(); }
    test::GameHarness game;
};

class VariantRuleTest : public MenuTest {
protected:
    test::ScriptedCloud& switches = game.cloud;
    test::ScriptedAds& ads = game.ads;
};

TEST_F(VariantRuleTest, PicksThePlainOrNativeAdVariantOfTheLevelCompleteScreen) {
    struct Case {
        const char* name;
        // Inputs of the row; the two lines below hold what the menu must make of them.
        bool adFree, switchOn, loaded, shownBefore;
        bool nativeVariant, bound, refreshed;
        int requests;
    };
    // The first row has the switch on, an ad loaded and the flag set, yet expects the plain screen
    // with no refresh and no request: being ad-free outranks the rest. The last row has no ad
    // loaded, but the flag from an earlier one still selects the ad variant; nothing is bound and
    // one new ad is requested.
    const Case cases[] = {
        {"ad-free", true, true, true, true, false, false, false, 0},
        {"switch off", false, false, true, false, false, false, true, 0},
        {"ad loaded", false, true, true, false, true, true, true, 0},
        {"no ad, none shown yet", false, true, false, false, false, false, true, 1},
        {"no ad, one shown earlier", false, true, false, true, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one game, so a variant left active by the row before would still count as
        // shown.
        game.levelComplete().gameObject().setActive(false);
        game.levelComplete(true).gameObject().setActive(false);
        game.services().prefs().setInt(keys::kSpecialOffer, c.adFree ? 2 : 0);
        switches.canPlayNativeAd_LevelCompleteScreen = c.switchOn;
        switches.refreshes = 0;
        ads.nativeLoaded = c.loaded;
        ads.boundTo.clear();
        ads.requests = 0;
        game.menu().isNativeAdAlreadyLoadedOnLevelCompleteScreen = c.shownBefore;

        game.menu().showLevelCompleteScreen();
        EXPECT_EQ(game.isShown("Canvas/LevelCompleteScreenWithNativeAd"), c.nativeVariant);
        EXPECT_EQ(game.isShown("Canvas/LevelCompleteScreen"), !c.nativeVariant);
        EXPECT_EQ(ads.boundTo,
                  c.bound ? "Canvas/LevelCompleteScreenWithNativeAd/Panel/NativeAdPanel" : "");
        // The flag is sticky: binding an ad sets it, and the last row keeps it true without a
        // binding.
        EXPECT_EQ(game.menu().isNativeAdAlreadyLoadedOnLevelCompleteScreen,
                  c.shownBefore || c.bound);
        EXPECT_EQ(switches.refreshes, c.refreshed ? 1 : 0);
        EXPECT_EQ(ads.requests, c.requests);
    }
}

TEST_F(VariantRuleTest, EachRunScreenReadsItsOwnSwitch) {
    ads.nativeLoaded = true;
    switches.canPlayNativeAd_PauseScreen = true;
    game.menu().showPauseScreen();
    // Set again so that a plain fail screen can only be due to its own switch, whatever the pause
    // screen did with the loaded ad.
    ads.nativeLoaded = true;
    game.menu().showLevelFailScreen();
    EXPECT_TRUE(game.isShown("Canvas/PauseScreenWithNativeAd"));
    EXPECT_TRUE(game.isShown("Canvas/GameOverScreen"));
    EXPECT_FALSE(game.isShown("Canvas/GameOverScreenWithNativeAd"));
    EXPECT_TRUE(game.menu().isNativeAdAlreadyLoadedOnPauseScreen);
    EXPECT_FALSE(game.menu().isNativeAdAlreadyLoadedOnLevelFailScreen);
}

TEST_F(VariantRuleTest, ButtonInterstitialsRefreshTheSwitchesOnlyForPlayersWithAds) {
    for (const bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        game.services().prefs().setInt(keys::kAdsRemoved, adFree ? 1 : 0);
        ASSERT_TRUE(game.playLevel(7, true));
        game.menu().showLevelFailScreen();
        game.frames();
        // Cleared after the fail screen is up, so that the count covers the button press alone.
        switches.refreshes = 0;
        ASSERT_TRUE(game.press(game.isShown("Canvas/GameOverScreen")
                                   ? "Canvas/GameOverScreen/Panel/RestartButton"
                                   : "Canvas/GameOverScreenWithNativeAd/Panel/RestartButton"));
        EXPECT_EQ(switches.refreshes, adFree ? 0 : 1);
    }
}

TEST_F(MenuTest, SwitchMenuShowsTheHudForGameplayAndLeavesTutorialStateAlone) {
    game.menu().switchMenu(MenuStates::GAMEPLAY);
    EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen"));
    EXPECT_EQ(game.menu().currentState, MenuStates::GAMEPLAY);
    game.menu().switchMenu(MenuStates::TUTORIAL);
    EXPECT_FALSE(game.isShown("Canvas/GamePlayScreen"));
    // The tutorial hides the HUD but is not recorded as a state, so the state before it stays.
    EXPECT_EQ(game.menu().currentState, MenuStates::GAMEPLAY);
    game.menu().switchMenu(MenuStates::MAINMENU);
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);
}

TEST_F(MenuTest, ASecondMenuHandlerRemovesItself) {
    const MenuHandler* scenes = MenuHandler::Instance(game.world());
    ASSERT_NE(scenes, nullptr);
    GameObject& other = game.world().createObject("Other");
    other.addComponent<MenuHandler>();
    // The check comes after a frame, which gives the second handler time to remove its component;
    // the first must stay the instance.
    game.frames();
    EXPECT_EQ(MenuHandler::Instance(game.world()), scenes);
    EXPECT_EQ(other.getComponent<MenuHandler>(), nullptr);
}

}  // namespace
}  // namespace leap
