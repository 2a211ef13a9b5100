#include "menus/menu_handler.hpp"

#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/run_fixture.hpp"
#include "support/scripted_ads.hpp"
#include "support/scripted_cloud.hpp"

namespace leap {
namespace {

class VariantRuleTest : public RunFixture {
protected:
    VariantRuleTest() {
        world.system<Services>().useCloud(switchesShare);
        world.system<Services>().useAds(adsShare);
    }
    std::shared_ptr<test::ScriptedCloud> switchesShare = std::make_shared<test::ScriptedCloud>();
    test::ScriptedCloud& switches = *switchesShare;
    std::shared_ptr<test::ScriptedAds> adsShare = std::make_shared<test::ScriptedAds>();
    test::ScriptedAds& ads = *adsShare;
};

TEST_F(VariantRuleTest, PicksThePlainOrNativeAdVariantOfTheLevelCompleteScreen) {
    struct Case {
        const char* name;
        bool adFree, switchOn, loaded, shownBefore;
        bool nativeVariant, bound, refreshed;
        int requests;
    };
    const Case cases[] = {
        {"ad-free", true, true, true, true, false, false, false, 0},
        {"switch off", false, false, true, false, false, false, true, 0},
        {"ad loaded", false, true, true, false, true, true, true, 0},
        {"no ad, none shown yet", false, true, false, false, false, false, true, 1},
        {"no ad, one shown earlier", false, true, false, true, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completePlain->gameObject().setActive(false);
        completeWithAd->gameObject().setActive(false);
        PrefStore::setInt(keys::kSpecialOffer, c.adFree ? 2 : 0);
        switches.canPlayNativeAd_LevelCompleteScreen = c.switchOn;
        switches.refreshes = 0;
        ads.nativeLoaded = c.loaded;
        ads.boundTo.clear();
        ads.requests = 0;
        menu->isNativeAdAlreadyLoadedOnLevelCompleteScreen = c.shownBefore;

        menu->showLevelCompleteScreen();
        EXPECT_EQ(shown("Canvas/LevelCompleteWithNativeAd"), c.nativeVariant);
        EXPECT_EQ(shown("Canvas/LevelComplete"), !c.nativeVariant);
        EXPECT_EQ(ads.boundTo, c.bound ? "Canvas/LevelCompleteWithNativeAd/NativeAd" : "");
        EXPECT_EQ(menu->isNativeAdAlreadyLoadedOnLevelCompleteScreen, c.shownBefore || c.bound);
        EXPECT_EQ(switches.refreshes, c.refreshed ? 1 : 0);
        EXPECT_EQ(ads.requests, c.requests);
    }
}

TEST_F(VariantRuleTest, EachRunScreenReadsItsOwnSwitch) {
    ads.nativeLoaded = true;
    switches.canPlayNativeAd_PauseScreen = true;
    menu->showPauseScreen();
    ads.nativeLoaded = true;
    menu->showLevelFailScreen();
    EXPECT_TRUE(shown("Canvas/PauseWithNativeAd"));
    EXPECT_TRUE(shown("Canvas/LevelFail"));
    EXPECT_FALSE(shown("Canvas/LevelFailWithNativeAd"));
    EXPECT_TRUE(menu->isNativeAdAlreadyLoadedOnPauseScreen);
    EXPECT_FALSE(menu->isNativeAdAlreadyLoadedOnLevelFailScreen);
}

TEST_F(VariantRuleTest, ButtonInterstitialsRefreshTheSwitchesOnlyForPlayersWithAds) {
    for (const bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        PrefStore::setInt(keys::kAdsRemoved, adFree ? 1 : 0);
        startLevel(7, true);
        menu->showLevelFailScreen();
        frame();
        switches.refreshes = 0;
        press(shown("Canvas/LevelFail") ? "Canvas/LevelFail/Restart"
                                        : "Canvas/LevelFailWithNativeAd/Restart");
        EXPECT_EQ(switches.refreshes, adFree ? 0 : 1);
    }
}

using MenuTest = RunFixture;

TEST_F(MenuTest, SwitchMenuShowsTheHudForGameplayAndLeavesTutorialStateAlone) {
    menu->switchMenu(MenuStates::GAMEPLAY);
    EXPECT_TRUE(shown("Canvas/HUD"));
    EXPECT_EQ(menu->currentState, MenuStates::GAMEPLAY);
    menu->switchMenu(MenuStates::TUTORIAL);
    EXPECT_FALSE(shown("Canvas/HUD"));
    EXPECT_EQ(menu->currentState, MenuStates::GAMEPLAY);
    menu->switchMenu(MenuStates::MAINMENU);
    EXPECT_EQ(menu->currentState, MenuStates::MAINMENU);
}

TEST_F(MenuTest, ASecondMenuHandlerRemovesItself) {
    GameObject& other = world.createObject("Other");
    other.addComponent<MenuHandler>();
    frame();
    EXPECT_EQ(MenuHandler::Instance.get(), menu);
    EXPECT_EQ(other.getComponent<MenuHandler>(), nullptr);
}

}  // namespace
}  // namespace leap
