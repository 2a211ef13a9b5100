#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/purchase_manager.hpp"
#include "core/services.hpp"
#include "core/tick_text.hpp"
#include "core/wallet.hpp"
#include "gameplay/dont_destroy_video_on_load.hpp"
#include "menu_fixture.hpp"
#include "menus/addressable_manager.hpp"
#include "platform/services/settable_clock.hpp"
#include "platform/video/video_player.hpp"

namespace leap {
namespace {

class MenuFlowTest : public MenuFixture {
protected:
    MenuFlowTest() { world.system<Services>().useClock(clock); }
    Services& services() { return world.system<Services>(); }
    std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>();
    /// Starts the menus again on an empty store (the previous handler is removed first).
    void rebootFresh() {
        if (menu != nullptr) {
            world.destroy(menu->gameObject());
            frame();
        }
        for (const StoreEntry& entry : menuStore.entries()) {
            menuStore.remove(entry.key);
        }
        specialOffers->setActive(false);
    }
    /// The state screens on show, by name.
    std::vector<std::string> shownStateScreens() {
        std::vector<std::string> names;
        for (const char* name :
             {"MainMenu", "MainMenuWithNativeAd", "Shop", "ShopWithNativeAd", "Settings",
              "SettingsWithNativeAd", "HUD", "Characters", "CharactersWithNativeAd", "Environments",
              "EnvironmentsWithNativeAd", "DailyRewards", "Powerups", "Tutorial", "DailyMissions",
              "ProgressRewards", "Leaderboard"}) {
            if (shown(std::string("Canvas/") + name)) {
                names.emplace_back(name);
            }
        }
        return names;
    }
    void bootToMainMenu() {
        boot();
        press("Canvas/SpecialOffers/Close");
    }
};

class OwnedPurchases final : public PurchaseManager {
public:
    OwnedPurchases() {
        isInappsDataLoaded = true;
        nonConsumableItemsUnlocked = {true, true, false};
    }
};

/// The menus with every native-ad switch on and native ads a test loads by hand.
class MenuAdsTest : public MenuFlowTest {
protected:
    MenuAdsTest() {
        switches.canPlayNativeAd_MainMenuScreen = switches.canPlayNativeAd_ShopScreen =
            switches.canPlayNativeAd_SettingsScreen = switches.canPlayNativeAd_PowerupsScreen =
                switches.canPlayNativeAd_CharacterSelectionScreen =
                    switches.canPlayNativeAd_DailyRewardScreen =
                        switches.canPlayNativeAd_EnvironmentSelectionScreen =
                            switches.canPlayNativeAd_LoadingScreen =
                                switches.canPlayNativeAd_ExitConfirmationScreen = true;
        services().useCloud(switchesShare);
    }
    test::ScriptedAds& ads = network;
    std::shared_ptr<test::ScriptedCloud> switchesShare = std::make_shared<test::ScriptedCloud>();
    test::ScriptedCloud& switches = *switchesShare;
};

TEST_F(MenuFlowTest, FirstRunGiftOverwritesCountsToFiveOnlyBelowFiveParabolasAndShields) {
    struct Case {
        const char* name;
        std::optional<int> parabola, shield, invincibility, given;
        bool signedIn;
        int wantParabola, wantShield, wantInvincibility, wantGiven;
        std::vector<std::string> pushes;
    };
    const std::vector<Case> cases = {
        {"fresh install", {}, {}, {}, {}, false, 5, 5, 5, 1, {}},
        {"3, 4 and 20, no flag", 3, 4, 20, {}, false, 5, 5, 5, 1, {}},
        {"6 shields, no flag", {}, 6, {}, {}, false, 0, 6, 0, 0, {}},
        {"5 parabolas", 5, 0, 0, {}, false, 5, 0, 0, 0, {}},
        {"already given", 0, 0, 0, 1, false, 0, 0, 0, 1, {}},
        {"signed in",
         {},
         {},
         {},
         {},
         true,
         5,
         5,
         5,
         1,
         {"precision=5", "shield=5", "invincibility=5", "start=", "type="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebootFresh();
        const auto preset = [](std::string_view key, const std::optional<int>& value) {
            if (value) {
                PrefStore::setInt(key, *value);
            }
        };
        preset(keys::kParabolaCount, c.parabola);
        preset(keys::kShieldCount, c.shield);
        preset(keys::kInvincibilityCount, c.invincibility);
        preset(keys::kFreePowerupsGiven, c.given);
        auto session = std::make_shared<test::ScriptedCloud>();
        session->signedIn = c.signedIn;
        services().useCloud(session);
        boot();
        services().useCloud(nullptr);
        EXPECT_EQ(PrefStore::getInt(keys::kParabolaCount), c.wantParabola);
        EXPECT_EQ(PrefStore::getInt(keys::kShieldCount), c.wantShield);
        EXPECT_EQ(PrefStore::getInt(keys::kInvincibilityCount), c.wantInvincibility);
        EXPECT_EQ(PrefStore::getInt(keys::kFreePowerupsGiven), c.wantGiven);
        EXPECT_EQ(session->pushes, c.pushes);
        EXPECT_EQ(session->reconciles, c.signedIn ? 1 : 0);
    }
}

TEST_F(MenuFlowTest, AFreshStartShowsTheMainMenuWithHomeMusicAndTheSpecialOffersOnTop) {
    PrefStore::setInt(keys::kCoins, 120);
    boot();
    EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(shown("Canvas/SpecialOffers"));
    EXPECT_EQ(menu->currentState, MenuStates::SPECIALOFFERS);
    EXPECT_EQ(text("Canvas/MainMenu/Coins").text(), "120");
    EXPECT_EQ(text("Canvas/MainMenuWithNativeAd/Coins").text(), "120");
    EXPECT_EQ(music->clip, sound->bgMusicHome);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(network.interstitialSlots, std::vector<int>{0});
    EXPECT_EQ(network.nativeRequests, 1);
    EXPECT_GE(network.bannerRequests, 1);

    press("Canvas/SpecialOffers/Close");
    EXPECT_FALSE(shown("Canvas/SpecialOffers"));
    EXPECT_EQ(menu->currentState, MenuStates::MAINMENU);
}

TEST_F(MenuFlowTest, OwningAdRemovalAndAllPlayersClearsTheOfferAndDisablesTheOfferButtons) {
    services().usePurchases(std::make_shared<OwnedPurchases>());
    auto session = std::make_shared<test::ScriptedCloud>();
    session->signedIn = true;
    services().useCloud(session);
    PrefStore::setInt(keys::kSpecialOffer, 2);
    PrefStore::setString(keys::kSpecialOfferStartTime, tickTextNow());
    boot();
    EXPECT_EQ(PrefStore::getInt(keys::kSpecialOffer, -1), -1);
    EXPECT_EQ(PrefStore::getString(keys::kSpecialOfferStartTime, "absent"), "absent");
    EXPECT_EQ(session->pushes, (std::vector<std::string>{"precision=5", "shield=5",
                                                         "invincibility=5", "start=", "type="}));
    EXPECT_FALSE(shown("Canvas/SpecialOffers"));
    EXPECT_EQ(menu->currentState, MenuStates::MAINMENU);
    for (Button* button : offerButtons) {
        EXPECT_FALSE(button->interactable());
        EXPECT_FALSE(button->gameObject().transform().find("Shine")->gameObject().activeSelf());
    }
}

TEST_F(MenuFlowTest, ASpecialOfferLastsItsLengthAndAnActiveOneKeepsTheOffersScreenShut) {
    const std::uint64_t bought = Clock::ticksFromDate(2024, 3, 1, 12);
    const std::uint64_t day = 86400 * Clock::kTicksPerSecond;
    struct Case {
        const char* name;
        int offer;
        std::optional<std::uint64_t> start;
        std::uint64_t now;
        bool kept;
    };
    const Case cases[] = {
        {"weekly, 6 days 23 hours on", 1, bought, bought + 6 * day + 23 * day / 24, true},
        {"weekly, 7 days and a second on", 1, bought, bought + 7 * day + Clock::kTicksPerSecond,
         false},
        {"monthly, 30 days on", 2, bought, bought + 30 * day, true},
        {"yearly, 366 days on", 3, bought, bought + 366 * day, false},
        {"no start time", 1, std::nullopt, bought, false},
        {"start after now", 1, bought + day, bought, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebootFresh();
        PrefStore::setInt(keys::kSpecialOffer, c.offer);
        if (c.start) {
            PrefStore::setString(keys::kSpecialOfferStartTime, tickText(*c.start));
        }
        clock->set(c.now);
        boot();
        EXPECT_EQ(PrefStore::getInt(keys::kSpecialOffer), c.kept ? c.offer : 0);
        EXPECT_EQ(shown("Canvas/SpecialOffers"), !c.kept);
        EXPECT_EQ(menu->currentState, c.kept ? MenuStates::MAINMENU : MenuStates::SPECIALOFFERS);
        EXPECT_EQ(network.bannerRequests > 0, !c.kept);
        network.bannerRequests = 0;
    }
}

TEST_F(MenuFlowTest, TheLoadingBarTakes125StepsAndStandsStillWhileAnAdIsLoadingOverIt) {
    bootToMainMenu();
    menu->loadingScreenShow();
    EXPECT_TRUE(shown("Canvas/Loading"));
    EXPECT_FALSE(music->isPlaying());
    int steps = 0;
    int framesCovered = 0;
    float last = loadingPlain->value();
    EXPECT_EQ(last, 0.0f);
    while (shown("Canvas/Loading")) {
        ASSERT_LT(Time::frameCount(), 100000u);
        if (steps == 40 && framesCovered == 0) {
            adLoadingScreen->setActive(true);
        }
        frame();
        if (adLoadingScreen->activeSelf()) {
            EXPECT_EQ(loadingPlain->value(), last) << "the bar moved under the ad";
            if (++framesCovered == 90) {
                adLoadingScreen->setActive(false);
            }
        }
        if (loadingPlain->value() != last) {
            EXPECT_NEAR(loadingPlain->value() - last, 0.08f, 1e-4f);
            last = loadingPlain->value();
            ++steps;
        }
    }
    EXPECT_EQ(steps, 125);
    EXPECT_EQ(framesCovered, 90);
    EXPECT_FLOAT_EQ(loadingPlain->value(), 10.0f);
    EXPECT_FALSE(shown("Canvas/LoadingWithNativeAd"));
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(music->clip, sound->bgMusicHome);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(MenuFlowTest, TheBackKeyAsksToExitOnlyInTheMainMenu) {
    boot();
    backKey();
    EXPECT_FALSE(shown("Canvas/Exit")) << "special offers open";
    press("Canvas/SpecialOffers/Close");
    for (const MenuStates state : {MenuStates::TUTORIAL, MenuStates::GAMEPLAY}) {
        SCOPED_TRACE(static_cast<int>(state));
        if (state == MenuStates::TUTORIAL) {
            mainPlain->onClicktutorialBtn();
        } else {
            menu->switchMenu(state);
        }
        backKey();
        EXPECT_FALSE(shown("Canvas/Exit"));
        EXPECT_FALSE(shown("Canvas/ExitWithNativeAd"));
    }
    mainPlain->onClicktutorialCloseBtn();
    backKey();
    EXPECT_TRUE(shown("Canvas/Exit"));
    EXPECT_EQ(menu->currentState, MenuStates::MAINMENU);
    EXPECT_FALSE(world.system<Application>().quitRequested());
    press("Canvas/Exit/Yes");
    EXPECT_TRUE(world.system<Application>().quitRequested());
}

TEST_F(MenuFlowTest, RateUsOpensTheStorePageThenQuits) {
    bootToMainMenu();
    backKey();
    press("Canvas/Exit/RateUs");
    EXPECT_EQ(world.system<Application>().openedUrls(), std::vector<std::string>{kStorePage});
    EXPECT_TRUE(world.system<Application>().quitRequested());
}

TEST_F(MenuFlowTest, HidingTheStateScreensFollowsTheirOrderAndLeavesTheOverlays) {
    hud->gameObject().addComponent<HideRecorder>().hidden = hidden;
    bootToMainMenu();
    for (const char* name : {"MainMenuWithNativeAd",
                             "Shop",
                             "ShopWithNativeAd",
                             "Settings",
                             "SettingsWithNativeAd",
                             "HUD",
                             "Characters",
                             "CharactersWithNativeAd",
                             "Environments",
                             "EnvironmentsWithNativeAd",
                             "DailyRewards",
                             "Powerups",
                             "Tutorial",
                             "DailyMissions",
                             "ProgressRewards",
                             "Leaderboard",
                             "Pause",
                             "Loading",
                             "Exit",
                             "SpecialOffers"}) {
        world.findPath(std::string("Canvas/") + name)->setActive(true);
    }
    hidden->clear();
    menu->setAllMenusActiveFalse();
    EXPECT_EQ(*hidden,
              (std::vector<std::string>{
                  "MainMenu", "MainMenuWithNativeAd", "Shop", "ShopWithNativeAd", "Settings",
                  "SettingsWithNativeAd", "HUD", "Characters", "CharactersWithNativeAd",
                  "Environments", "EnvironmentsWithNativeAd", "DailyRewards", "Powerups",
                  "Tutorial", "DailyMissions", "ProgressRewards", "Leaderboard"}));
    for (const char* overlay : {"Pause", "Loading", "Exit", "SpecialOffers"}) {
        EXPECT_TRUE(shown(std::string("Canvas/") + overlay)) << overlay;
    }
}

TEST_F(MenuAdsTest, EachStateShowsOneVariantOfItsScreen) {
    bootToMainMenu();
    struct Case {
        MenuStates state;
        const char* plain;
        const char* withAd;
        const char* panel;
    };
    const Case cases[] = {
        {MenuStates::MAINMENU, "MainMenu", "MainMenuWithNativeAd",
         "Canvas/MainMenuWithNativeAd/NativeAd"},
        {MenuStates::SETTINGS, "Settings", "SettingsWithNativeAd",
         "Canvas/SettingsWithNativeAd/NativeAd"},
        {MenuStates::SHOP, "Shop", "ShopWithNativeAd", "Canvas/ShopWithNativeAd/NativeAd"},
        {MenuStates::CHARACTERSELECTION, "Characters", "CharactersWithNativeAd",
         "Canvas/CharactersWithNativeAd/NativeAd"},
        {MenuStates::ENVIRONMENTSELECTION, "Environments", "EnvironmentsWithNativeAd",
         "Canvas/EnvironmentsWithNativeAd/NativeAd"},
        {MenuStates::DAILYMISSIONS, "DailyMissions", nullptr, nullptr},
        {MenuStates::PROGRESSREWARDS, "ProgressRewards", nullptr, nullptr},
        {MenuStates::LEADERBOARD, "Leaderboard", nullptr, nullptr},
        {MenuStates::GAMEPLAY, "HUD", nullptr, nullptr},
    };
    for (const bool adFree : {false, true}) {
        PrefStore::setInt(keys::kAdsRemoved, adFree ? 1 : 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.plain) + (adFree ? ", ad-free" : ""));
            ads.nativeLoaded = true;
            ads.boundTo.clear();
            menu->switchMenu(c.state);
            const bool native = c.withAd != nullptr && !adFree;
            EXPECT_EQ(shownStateScreens(), std::vector<std::string>{native ? c.withAd : c.plain});
            EXPECT_EQ(ads.boundTo, native ? c.panel : "");
            EXPECT_EQ(menu->currentState, c.state);
        }
    }
    EXPECT_TRUE(menu->isNativeAdAlreadyLoadedOnSettingsScreen);
    EXPECT_TRUE(menu->isNativeAdAlreadyLoadedOnEnvironmentSelectionScreen);
}

TEST_F(MenuAdsTest, DailyRewardsAndPowerupsTakeTheirLayoutByTheVariantRule) {
    bootToMainMenu();
    struct Case {
        const char* name;
        bool adFree, switchOn, loaded, shownBefore;
        bool withAd, bound;
    };
    const Case cases[] = {
        {"ad-free", true, true, true, true, false, false},
        {"switch off", false, false, true, true, false, false},
        {"ad loaded", false, true, true, false, true, true},
        {"no ad, none shown yet", false, true, false, false, false, false},
        {"no ad, one shown earlier", false, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefStore::setInt(keys::kAdsRemoved, c.adFree ? 1 : 0);
        switches.canPlayNativeAd_DailyRewardScreen = c.switchOn;
        switches.canPlayNativeAd_PowerupsScreen = c.switchOn;
        powerupsBuy->transform().find("NativeAd")->gameObject().setActive(true);

        ads.nativeLoaded = c.loaded;
        ads.boundTo.clear();
        menu->isNativeAdAlreadyLoadedOnDailyRewardScreen = c.shownBefore;
        switches.refreshes = 0;
        menu->switchMenu(MenuStates::DAILYREWARDS);
        EXPECT_EQ(menu->currentState, MenuStates::DAILYREWARDS);
        EXPECT_TRUE(shown("Canvas/DailyRewards"));
        EXPECT_EQ(dailyRewardsWith->activeSelf(), c.withAd);
        EXPECT_EQ(dailyRewardsNativeAd->activeSelf(), c.withAd);
        EXPECT_EQ(dailyRewardsWithout->activeSelf(), !c.withAd);
        EXPECT_EQ(dailyRewardsInside->transform().localPosition().y, c.withAd ? 124.0f : -63.0f);
        EXPECT_EQ(ads.boundTo, c.bound ? "Canvas/DailyRewards/NativeAdHolder/NativeAd" : "");
        EXPECT_EQ(switches.refreshes, c.adFree ? 0 : 1);

        ads.nativeLoaded = c.loaded;
        ads.boundTo.clear();
        menu->isNativeAdAlreadyLoadedOnPowerupsScreen = c.shownBefore;
        menu->switchMenu(MenuStates::POWERUPS);
        EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"Powerups"});
        EXPECT_EQ(powerupsIfAd->activeSelf(), c.withAd);
        EXPECT_EQ(powerupsIfNotAd->activeSelf(), !c.withAd);
        EXPECT_EQ(powerupsPanel->transform().localPosition().y, c.withAd ? 145.0f : 0.0f);
        EXPECT_EQ(powerupsScroll->transform().localPosition().y, c.withAd ? -237.0f : -82.0f);
        EXPECT_EQ(powerupsScroll->getComponent<RectTransform>()->sizeDelta().y,
                  c.withAd ? 1037.0f : 714.0f);
        EXPECT_EQ(powerupsScroll->getComponent<RectTransform>()->sizeDelta().x, 900.0f);
        EXPECT_EQ(ads.boundTo, c.bound ? "Canvas/Powerups/BuyPanel/NativeAd" : "");
        const bool panelsHidden = c.adFree || !c.switchOn;
        EXPECT_EQ(powerupsBuy->transform().find("NativeAd")->gameObject().activeSelf(),
                  !panelsHidden);
    }
}

TEST_F(MenuAdsTest, TheUpgradeTabBindsAWaitingAdOnceThePowerupsScreenShowedOne) {
    bootToMainMenu();
    ads.requests = 0;
    ads.nativeLoaded = true;
    menu->onClickPowerupUpgrades();
    EXPECT_EQ(ads.boundTo, "") << "no ad shown on the screen yet";
    ads.nativeLoaded = false;
    menu->onClickPowerupUpgrades();
    EXPECT_EQ(ads.requests, 1);
    menu->isNativeAdAlreadyLoadedOnPowerupsScreen = true;
    ads.nativeLoaded = true;
    menu->onClickPowerupUpgrades();
    EXPECT_EQ(ads.boundTo, "Canvas/Powerups/UpgradePanel/NativeAd");
}

TEST_F(MenuFlowTest, TheProgressButtonPicturesTheWaitingOrNextReward) {
    bootToMainMenu();
    struct Case {
        const char* name;
        int level;
        std::vector<int> claimed;
        bool gold;
        const char* pictured;
        const char* amount;
        const SpritePtr* picture;
        bool notice;
    };
    const Case cases[] = {
        {"new player", 1, {}, false, "1", "50", &coins, false},
        {"level 6, level 5 unclaimed", 6, {}, true, "5", "SNOW", &snow, true},
        {"level 12, 5 and 10 claimed, 11 not", 12, {5, 10}, true, "11", "550", &coins, false},
        {"level 12, 11 claimed", 12, {5, 10, 11}, false, "12", "12", &gem, false},
        {"level 11, character reward waiting",
         11,
         {5},
         true,
         "10",
         "#3",
         &characterPictures[1],
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int level = 1; level <= 12; ++level) {
            PrefStore::deleteKey(keys::isRewardeClaimed(level));
        }
        for (const int level : c.claimed) {
            PrefStore::setInt(keys::isRewardeClaimed(level), 1);
        }
        levels->levelNumber = c.level;
        menu->switchMenu(MenuStates::MAINMENU);
        EXPECT_EQ(shown("Canvas/MainMenu/GoldCrown"), c.gold);
        EXPECT_EQ(shown("Canvas/MainMenu/SilverCrown"), !c.gold);
        EXPECT_EQ(text("Canvas/MainMenu/ProgressLevel").text(), c.pictured);
        EXPECT_EQ(text("Canvas/MainMenu/ProgressAmount").text(), c.amount);
        EXPECT_EQ(mainPlain->RewardImageOnProgressLevelButton->sprite(), *c.picture);
        EXPECT_EQ(shown("Canvas/MainMenu/Notice"), c.notice);
    }
}

TEST_F(MenuFlowTest, ALevelPastTheRewardTableKeepsTheLastPicture) {
    bootToMainMenu();
    PrefStore::setInt(keys::isRewardeClaimed(51), 1);
    levels->levelNumber = 52;
    menu->switchMenu(MenuStates::MAINMENU);
    EXPECT_EQ(text("Canvas/MainMenu/ProgressLevel").text(), "52");
    EXPECT_EQ(text("Canvas/MainMenu/ProgressAmount").text(), "50");
    EXPECT_TRUE(shown("Canvas/MainMenu/SilverCrown"));
}

TEST_F(MenuFlowTest, InfiniteOpensFromLevelSix) {
    bootToMainMenu();
    for (const int level : {1, 5, 6, 30}) {
        SCOPED_TRACE(level);
        levels->levelNumber = level;
        menu->switchMenu(MenuStates::MAINMENU);
        EXPECT_EQ(mainPlain->infiniteModeBtn->interactable(), level > 5);
        EXPECT_EQ(shown("Canvas/MainMenu/InfiniteLock"), level <= 5);
    }
}

TEST_F(MenuFlowTest, PlayGoesThroughCharactersAndEnvironmentsAndStartsTheRunFiveSecondsLater) {
    PrefStore::setString(keys::characterFlag(1), "true");
    bootToMainMenu();
    press("Canvas/MainMenu/Classic");
    EXPECT_EQ(run->selectedMode, 0);
    EXPECT_EQ(menu->currentState, MenuStates::CHARACTERSELECTION);
    gameSeconds(0.05);
    EXPECT_TRUE(shown("Canvas/Characters/Character0"));
    EXPECT_TRUE(shown("Canvas/Characters/Selected"));
    press("Canvas/Characters/Next");
    EXPECT_TRUE(shown("Canvas/Characters/Character1"));
    EXPECT_TRUE(shown("Canvas/Characters/Select"));
    press("Canvas/Characters/Select");
    EXPECT_EQ(PrefStore::getInt(keys::kSelectedCharacter), 1);
    EXPECT_EQ(run->selectedPlayerNumber, 1);
    EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"Environments"});

    press("Canvas/Environments/Play1");
    EXPECT_TRUE(shown("Canvas/Loading"));
    EXPECT_EQ(network.bannerDestroys, 1);
    gameSeconds(4.9);
    EXPECT_FALSE(shown("Canvas/HUD"));
    gameSeconds(0.2);
    EXPECT_TRUE(shown("Canvas/HUD"));
    EXPECT_EQ(menu->currentState, MenuStates::GAMEPLAY);
    EXPECT_TRUE(run->isGamePlay);
    EXPECT_EQ(spawner->environmentNumber, 0);
    EXPECT_EQ(Time::timeScale(), 2.0f);
}

TEST_F(MenuFlowTest, ALockedCharacterCannotBeSelected) {
    bootToMainMenu();
    press("Canvas/MainMenu/Classic");
    gameSeconds(0.05);
    press("Canvas/Characters/Next");
    EXPECT_TRUE(shown("Canvas/Characters/Unlock"));
    EXPECT_FALSE(shown("Canvas/Characters/Select"));
    charactersPlain->SelectCharacter();
    frame();
    EXPECT_EQ(menu->currentState, MenuStates::CHARACTERSELECTION);
    EXPECT_EQ(PrefStore::getInt(keys::kSelectedCharacter, -1), -1);
}

TEST_F(MenuFlowTest, ALockedEnvironmentDoesNotPlayAndAnUnlockedOneDoes) {
    bootToMainMenu();
    menu->switchMenu(MenuStates::ENVIRONMENTSELECTION);
    frame();
    press("Canvas/Environments/Play3");
    EXPECT_TRUE(shown("Canvas/Environments/CantPlay"));
    EXPECT_EQ(text("Canvas/Environments/CantPlay/Text").text(), "THIS ENVIRONMENT IS LOCKED");
    gameSeconds(6.0);
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_FALSE(shown("Canvas/HUD"));
    EXPECT_EQ(menu->currentState, MenuStates::ENVIRONMENTSELECTION);

    PrefStore::setInt(keys::kEnv3, 1);
    press("Canvas/Environments/Play3");
    EXPECT_FALSE(shown("Canvas/Environments/CantPlay"));
    EXPECT_EQ(spawner->environmentNumber, 2);
    gameSeconds(5.1);
    EXPECT_EQ(menu->currentState, MenuStates::GAMEPLAY);
}

TEST_F(MenuFlowTest, HomeFromARunReturnsToTheMainMenuWithTheNewBalances) {
    bootToMainMenu();
    startLevel(7, true);
    menu->switchMenu(MenuStates::GAMEPLAY);
    addCoins(250);
    addGems(3);
    press("Canvas/HUD/Pause");
    press("Canvas/Pause/Home");
    EXPECT_EQ(menu->currentState, MenuStates::MAINMENU);
    EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(text("Canvas/MainMenu/Coins").text(), "250");
    EXPECT_EQ(text("Canvas/MainMenuWithNativeAd/Gems").text(), "3");
    EXPECT_FALSE(run->isGamePlay);
}

TEST_F(MenuFlowTest, WalletRefreshesReachBothMainMenus) {
    bootToMainMenu();
    PrefStore::setInt(keys::kGems, 40);
    refreshMenus();
    EXPECT_EQ(text("Canvas/MainMenu/Gems").text(), "40");
    EXPECT_EQ(text("Canvas/MainMenuWithNativeAd/Gems").text(), "40");
}

TEST_F(MenuFlowTest, TheStartGivesTheScreensTheirInterfaceArt) {
    world.createObject("AddressableManager").addComponent<AddressableManager>().sprites = {
        picture("Title")};
    world.beginConstruction();
    Image& title = world.createObject("Title", &mainPlain->transform()).addComponent<Image>();
    world.endConstruction();
    boot([&title](MenuHandler& m) { m.imageSlots.MainMenuTitle = title; });
    ASSERT_NE(title.sprite(), nullptr);
    EXPECT_EQ(title.sprite()->name(), "Title");
}

TEST_F(MenuFlowTest, TheStillBackgroundGivesWayOnlyToAPlayingVideo) {
    for (const bool withVideo : {false, true}) {
        SCOPED_TRACE(withVideo);
        rebootFresh();
        mainPlain->StaticBG->setActive(true);
        if (withVideo) {
            world.beginConstruction();
            GameObject& backdrop = world.createObject("VideoBG");
            backdrop.addComponent<Image>();
            backdrop.addComponent<VideoPlayer>().clip = std::make_shared<VideoClip>(
                "menu", std::vector<SpritePtr>{picture("frame")}, 10.0f);
            backdrop.addComponent<DontDestroyVideoOnLoad>();
            world.endConstruction();
        }
        bootToMainMenu();
        gameSeconds(6.0);
        EXPECT_EQ(shown("Canvas/MainMenu/StaticBG"), !withVideo);
    }
}

}  // namespace
}  // namespace leap
