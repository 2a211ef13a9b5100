/*
 * Runs the real main scene and checks its menus: what a start grants or clears, which screen a
 * state shows, when a native ad changes the layout, and the path from Play to a run and back.
 * MenuFlowTest holds a game that has not started, so a test first prepares the store, clock,
 * purchases or cloud and then boots. MenuAdsTest adds the native-ad switches and a hand-loaded ad.
 * Table tests reuse one game for several cases, so a case has to reset the state and counters that
 * its predecessor changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/tick_text.hpp"
#include "core/wallet.hpp"
#include "gameplay/dont_destroy_video_on_load.hpp"
#include "menus/addressable_manager.hpp"
#include "menus/character_selection.hpp"
#include "menus/main_menu.hpp"
#include "menus/shop_menu.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/video/video_player.hpp"
#include "progression/progress_reward_handler.hpp"
#include "support/counting_store.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

/// Counts its object's hiding into a shared list, to check the order screens are hidden.
class HideRecorder final : public Component {
public:
    /// Shared, since the objects outlive the test's own locals at teardown.
    std::shared_ptr<std::vector<std::string>> hidden;
    // The list is still null between addComponent and the assignment that follows it, so a hide in
    // that gap is skipped.
    void onDisable() override {
        if (hidden) {
            hidden->emplace_back(gameObject().name());
        }
    }
};

// Tests compare sprites by pointer, so two pictures made with the same name still count as
// different.
SpritePtr picture(const std::string& name) {
    return std::make_shared<Sprite>(name, nullptr);
}

const std::string kProgressButton = "Canvas/MainMenu/ProgressRewardsButton";
constexpr const char* kCharacters = "Canvas/CharacterSelectionScreen/Panel";
constexpr const char* kEnvironments = "Canvas/EnvironmentSelectionScreen";

/// The state screens of the main scene, in the order the menus hide them.
constexpr const char* kStateScreens[] = {"MainMenu",
                                         "MainMenuWithNativeAd",
                                         "ShopScreen",
                                         "ShopScreenWithNativeAd",
                                         "SettingsScreen",
                                         "SettingsScreenWithNativeAd",
                                         "GamePlayScreen",
                                         "CharacterSelectionScreen",
                                         "CharacterSelectionScreenWithNativeAd",
                                         "EnvironmentSelectionScreen",
                                         "EnvironmentSelectionScreenWithNativeAd",
                                         "DailyRewardsScreen",
                                         "PowerupsScreen",
                                         "TutorialScreen",
                                         "DailyMissionsScreen",
                                         "ProgressRewardsScreen",
                                         "LeaderboardScreen"};

/// The real main scene, which each test starts once it has prepared the saved data and the
/// doubles the menus' start reads.
class MenuFlowTest : public ::testing::Test {
protected:
    /// Starts the game, or starts it again on what the store holds.
    void boot() { game.start(); }
    /// Empties the store, so the next start is a fresh install's.
    void rebootFresh() {
        // This clears saved data and nothing else. The clock, purchases, cloud double and ad
        // counters keep what an earlier case left, so a looping test resets those itself.
        for (const StoreEntry& entry : game.store.entries()) {
            game.store.remove(entry.key);
        }
    }
    /// The state screens on show, by name.
    std::vector<std::string> shownStateScreens() {
        // Names come back in the order of kStateScreens, whatever order they were shown in.
        // Overlays such as LoadingScreen and SpecialOffersScreen are not in that list and so are
        // not reported here.
        std::vector<std::string> names;
        for (const char* name : kStateScreens) {
            if (game.isShown(std::string("Canvas/") + name)) {
                names.emplace_back(name);
            }
        }
        return names;
    }
    // Leaves the menus in state MAINMENU with the offers closed. Data that the start reads must be
    // in place before this call, and a failed assertion here does not end the calling test.
    void bootToMainMenu() {
        boot();
        ASSERT_TRUE(game.closeSpecialOffers());
    }
    MainMenu& mainPlain() { return *game.menu().mainMenu; }
    /// Gives the progress rewards the table these tests picture, with pictures of their own:
    /// the snow environment at level 5, character 3 at level 10, and every other level the
    /// default reward.
    void useProgressTable() {
        auto& progress = *game.menu().ProgressRewardsScreen->getComponent<ProgressRewardHandler>();
        // Slots are numbered by level minus one, so level 5 sits in slot 4 and level 10 in slot 9.
        // With 50 entries the table ends at level 50.
        progress.allProgressRewards.assign(50, progressRewards{});
        progress.allProgressRewards[4] = {5, RewardType::ENVIRONMENTUNLOCK1, 0};
        progress.allProgressRewards[9] = {10, RewardType::CHARACTERUNLOCK, 3};
        progress.gemSprite = gem;
        progress.coinsSprite = coins;
        progress.environmentSprite1 = snow;
        progress.environmentSprite2 = lava;
        progress.characterSprites = characterPictures;
    }

    SpritePtr gem = picture("gem");
    SpritePtr coins = picture("coins");
    SpritePtr snow = picture("snow");
    SpritePtr lava = picture("lava");
    // The pictures begin at character 2, so a reward of character 3 is drawn with slot 1.
    std::vector<SpritePtr> characterPictures{picture("character2"), picture("character3")};

    // Declared after the sprites, so it is destroyed before them.
    test::GameHarness game{test::GameHarness::startedLater()};
};

/// The menus with every native-ad switch on and native ads a test loads by hand.
class MenuAdsTest : public MenuFlowTest {
protected:
    MenuAdsTest() {
        // The base class has built the game and the references below are bound before this body
        // runs, so the nine switches are on before a test can boot.
        switches.canPlayNativeAd_MainMenuScreen = switches.canPlayNativeAd_ShopScreen =
            switches.canPlayNativeAd_SettingsScreen = switches.canPlayNativeAd_PowerupsScreen =
                switches.canPlayNativeAd_CharacterSelectionScreen =
                    switches.canPlayNativeAd_DailyRewardScreen =
                        switches.canPlayNativeAd_EnvironmentSelectionScreen =
                            switches.canPlayNativeAd_LoadingScreen =
                                switches.canPlayNativeAd_ExitConfirmationScreen = true;
    }
    /// The native-ad panel of the powerups screen's buy (0) or upgrade (1) tab.
    GameObject& powerupsTabPanel(int tab) {
        // The panels belong to the started scene's ShopMenu, so this works only after a boot.
        const ShopMenu& powerups = *game.menu().powerupsScreen->getComponent<ShopMenu>();
        return powerups.nativeAdPanelsForPowerUpScreen[static_cast<std::size_t>(tab)]->gameObject();
    }

    test::ScriptedAds& ads = game.ads;
    test::ScriptedCloud& switches = game.cloud;
};

/// The last `count` pushes the menus' start made.
std::vector<std::string> lastPushes(const test::ScriptedCloud& session, std::size_t count) {
    // Clamping the count keeps the start iterator inside the list. With 20 pushes and a count of
    // 13 the result begins at index 7; with fewer pushes than asked for, the whole list comes
    // back, and a count of 0 gives an empty one.
    const std::size_t kept = std::min(count, session.pushes.size());
    return {session.pushes.end() - static_cast<std::ptrdiff_t>(kept), session.pushes.end()};
}

// The gift needs the given flag unset and both parabolas and shields below 5. It then sets all
// three counts to 5, even when that lowers one: 3, 4 and 20 become 5, 5 and 5. Holding 6 shields
// or exactly 5 parabolas blocks it and leaves the flag at 0. Invincibility plays no part in the
// decision.
TEST_F(MenuFlowTest, FirstRunGiftOverwritesCountsToFiveOnlyBelowFiveParabolasAndShields) {
    struct Case {
        const char* name;
        // An empty value leaves the key out of the store, as on a new install, while 0 writes a
        // stored zero.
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
        const auto preset = [this](std::string_view key, const std::optional<int>& value) {
            if (value) {
                game.services().prefs().setInt(key, *value);
            }
        };
        preset(keys::kParabolaCount, c.parabola);
        preset(keys::kShieldCount, c.shield);
        preset(keys::kInvincibilityCount, c.invincibility);
        preset(keys::kFreePowerupsGiven, c.given);
        test::ScriptedCloud& session = game.cloud;
        session.signedIn = c.signedIn;
        // The double outlives the loop's cases, so its log is emptied for the checks to see this
        // start's pushes alone. The sign-in state must also be set before boot(), since the pushes
        // are made during the start.
        session.pushes.clear();
        boot();
        EXPECT_EQ(game.services().prefs().getInt(keys::kParabolaCount), c.wantParabola);
        EXPECT_EQ(game.services().prefs().getInt(keys::kShieldCount), c.wantShield);
        EXPECT_EQ(game.services().prefs().getInt(keys::kInvincibilityCount), c.wantInvincibility);
        EXPECT_EQ(game.services().prefs().getInt(keys::kFreePowerupsGiven), c.wantGiven);
        // The start-up merge pushes first (character 0 among its pushes), then the gift.
        EXPECT_EQ(lastPushes(session, c.pushes.size()), c.pushes);
        EXPECT_EQ(std::ranges::count(session.pushes, "character 0=true"), c.signedIn ? 1 : 0);
    }
}

// The offers lie over the main menu without replacing it: MainMenu still counts as shown while the
// current state is SPECIALOFFERS, and closing the offers moves the state to MAINMENU.
TEST_F(MenuFlowTest, AFreshStartShowsTheMainMenuWithHomeMusicAndTheSpecialOffersOnTop) {
    game.services().prefs().setInt(keys::kCoins, 120);
    boot();
    EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(game.isShown("Canvas/SpecialOffersScreen"));
    EXPECT_EQ(game.menu().currentState, MenuStates::SPECIALOFFERS);
    // Both variants of the main menu carry the balance, though just the plain one is on show, so a
    // later change of variant has the right number ready.
    EXPECT_EQ(game.text("Canvas/MainMenu/CoinBar/CoinsText"), "120");
    EXPECT_EQ(game.text("Canvas/MainMenuWithNativeAd/CoinBar/CoinsText"), "120");
    EXPECT_EQ(game.music().clip, game.sound().bgMusicHome);
    EXPECT_TRUE(game.music().isPlaying());
    EXPECT_EQ(game.ads.interstitialSlots, std::vector<int>{0});
    EXPECT_EQ(game.ads.nativeRequests, 1);
    EXPECT_GE(game.ads.bannerRequests, 1);

    ASSERT_TRUE(game.closeSpecialOffers());
    EXPECT_FALSE(game.isShown("Canvas/SpecialOffersScreen"));
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);
}

TEST_F(MenuFlowTest, OwningAdRemovalAndAllPlayersClearsTheOfferAndDisablesTheOfferButtons) {
    game.purchases.nonConsumableItemsUnlocked = {true, true, false};
    test::ScriptedCloud& session = game.cloud;
    session.signedIn = true;
    // A timed offer that began this moment would normally still be running, so its removal below
    // comes from the owned products and not from its age.
    game.services().prefs().setInt(keys::kSpecialOffer, 2);
    game.services().prefs().setString(keys::kSpecialOfferStartTime, tickTextNow(game.services()));
    boot();
    // The default of -1 tells a deleted key from a stored 0, and "absent" does the same for the
    // start time.
    EXPECT_EQ(game.services().prefs().getInt(keys::kSpecialOffer, -1), -1);
    EXPECT_EQ(game.services().prefs().getString(keys::kSpecialOfferStartTime, "absent"), "absent");
    // The owned all-players product is granted again from its receipt, which marks every
    // character owned in the cloud profile too.
    EXPECT_EQ(
        lastPushes(session, 13),
        (std::vector<std::string>{"precision=5", "shield=5", "invincibility=5",
                                  "start=", "type=", "character 1=true", "character 2=true",
                                  "character 3=true", "character 4=true", "character 5=true",
                                  "character 6=true", "character 7=true", "character 8=true"}));
    EXPECT_FALSE(game.isShown("Canvas/SpecialOffersScreen"));
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);
    // Without this check an empty list would let the loop below pass having tested nothing.
    ASSERT_FALSE(game.menu().specialOffersButton.empty());
    for (const Ref<Button>& button : game.menu().specialOffersButton) {
        EXPECT_FALSE(button->interactable());
        EXPECT_FALSE(button->gameObject().transform().find("Shine")->gameObject().activeSelf());
    }
}

TEST_F(MenuFlowTest, ASpecialOfferLastsItsLengthAndAnActiveOneKeepsTheOffersScreenShut) {
    const std::uint64_t bought = Clock::ticksFromDate(2024, 3, 1, 12);
    // One day in clock ticks, so the cases can be written as sums of whole days and fractions.
    const std::uint64_t day = 86400 * Clock::kTicksPerSecond;
    struct Case {
        const char* name;
        int offer;
        std::optional<std::uint64_t> start;
        std::uint64_t now;
        bool kept;
    };
    // The cases sit close to the limits: a weekly offer holds at 6 days 23 hours and is gone one
    // second past 7 days, a monthly one still holds at 30 days, and a yearly one is over at 366. A
    // missing start time ends the offer, and so does a start one day ahead of the clock, where
    // unsigned ticks would wrap if simply subtracted.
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
        game.services().prefs().setInt(keys::kSpecialOffer, c.offer);
        if (c.start) {
            game.services().prefs().setString(keys::kSpecialOfferStartTime, tickText(*c.start));
        }
        // The offer's age is judged during the start, so the clock has to be set before boot().
        game.clock.set(c.now);
        boot();
        EXPECT_EQ(game.services().prefs().getInt(keys::kSpecialOffer), c.kept ? c.offer : 0);
        EXPECT_EQ(game.isShown("Canvas/SpecialOffersScreen"), !c.kept);
        EXPECT_EQ(game.menu().currentState,
                  c.kept ? MenuStates::MAINMENU : MenuStates::SPECIALOFFERS);
        // An active offer also keeps banners away. The counter lives as long as the game, so it is
        // set back to zero for the next case.
        EXPECT_EQ(game.ads.bannerRequests > 0, !c.kept);
        game.ads.bannerRequests = 0;
    }
}

// The bar runs from 0 to 10 in steps of 0.08, and 10 / 0.08 gives the 125 steps.
TEST_F(MenuFlowTest, TheLoadingBarTakes125StepsAndStandsStillWhileAnAdIsLoadingOverIt) {
    bootToMainMenu();
    // The ad network's loading screen, which the test puts up and takes down.
    GameObject& adLoadingScreen =
        game.world().createObject("AdLoadingScreen", &game.find("Canvas")->transform());
    adLoadingScreen.setActive(false);
    // The menus see the ad screen through this field, so covering the bar takes no more than
    // switching the object on.
    game.ads.AdLoadingScreen = adLoadingScreen;
    Slider& loadingBar = *game.menu().loadingBar;
    game.menu().loadingScreenShow();
    EXPECT_TRUE(game.isShown("Canvas/LoadingScreen"));
    EXPECT_FALSE(game.music().isPlaying());
    int steps = 0;
    int framesCovered = 0;
    float last = loadingBar.value();
    EXPECT_EQ(last, 0.0f);
    // The loop ends when the loading screen closes itself. The frame limit turns a bar that
    // stopped for good into a failure instead of an endless test.
    while (game.isShown("Canvas/LoadingScreen")) {
        ASSERT_LT(game.world().time().frameCount(), 100000u);
        // The step count is still 40 when the ad comes down, so the second condition is what keeps
        // the ad from going up again.
        if (steps == 40 && framesCovered == 0) {
            adLoadingScreen.setActive(true);
        }
        game.frames();
        if (adLoadingScreen.activeSelf()) {
            EXPECT_EQ(loadingBar.value(), last) << "the bar moved under the ad";
            // The ad stays up for 90 frames, long enough that a bar still running beneath it would
            // have moved.
            if (++framesCovered == 90) {
                adLoadingScreen.setActive(false);
            }
        }
        // A frame need not move the bar, so steps are counted by changes in its value. The
        // tolerance absorbs the rounding of repeated float additions.
        if (loadingBar.value() != last) {
            EXPECT_NEAR(loadingBar.value() - last, 0.08f, 1e-4f);
            last = loadingBar.value();
            ++steps;
        }
    }
    EXPECT_EQ(steps, 125);
    EXPECT_EQ(framesCovered, 90);
    EXPECT_FLOAT_EQ(loadingBar.value(), 10.0f);
    EXPECT_FALSE(game.isShown("Canvas/LoadingScreenWithNativeAd"));
    EXPECT_EQ(game.world().time().timeScale(), 2.0f);
    EXPECT_EQ(game.music().clip, game.sound().bgMusicHome);
    EXPECT_TRUE(game.music().isPlaying());
}

// Asking is tied to the current state, not to which screen can be seen: the main menu lies beneath
// the special offers, yet the back key does nothing until they are closed.
TEST_F(MenuFlowTest, TheBackKeyAsksToExitOnlyInTheMainMenu) {
    boot();
    game.backKey();
    EXPECT_FALSE(game.isShown("Canvas/ExitConfirmationPopup")) << "special offers open";
    ASSERT_TRUE(game.closeSpecialOffers());
    for (const MenuStates state : {MenuStates::TUTORIAL, MenuStates::GAMEPLAY}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The tutorial is entered through the main menu's own handler, and gameplay through a
        // plain state switch.
        if (state == MenuStates::TUTORIAL) {
            mainPlain().onClicktutorialBtn();
        } else {
            game.menu().switchMenu(state);
        }
        game.backKey();
        EXPECT_FALSE(game.isShown("Canvas/ExitConfirmationPopup"));
        EXPECT_FALSE(game.isShown("Canvas/ExitConfirmationPopupWithNativeAd"));
    }
    // The loop ends in GAMEPLAY. Closing the tutorial brings the state back to MAINMENU, which
    // lets the next back key open the popup.
    mainPlain().onClicktutorialCloseBtn();
    game.backKey();
    EXPECT_TRUE(game.isShown("Canvas/ExitConfirmationPopup"));
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);
    // The back key puts up the question and no more; the quit request comes from the Yes button.
    EXPECT_FALSE(game.world().system<Application>().quitRequested());
    ASSERT_TRUE(game.press("Canvas/ExitConfirmationPopup/Panel/YesButton"));
    EXPECT_TRUE(game.world().system<Application>().quitRequested());
}

TEST_F(MenuFlowTest, RateUsOpensTheStorePageThenQuits) {
    bootToMainMenu();
    game.backKey();
    ASSERT_TRUE(game.press("Canvas/ExitConfirmationPopup/Panel/RateUsButton"));
    // Comparing the whole list also shows that the page was opened exactly once.
    EXPECT_EQ(game.world().system<Application>().openedUrls(),
              std::vector<std::string>{game.menu().storePageUrl});
    EXPECT_TRUE(game.world().system<Application>().quitRequested());
}

TEST_F(MenuFlowTest, HidingTheStateScreensFollowsTheirOrderAndLeavesTheOverlays) {
    bootToMainMenu();
    const auto hidden = std::make_shared<std::vector<std::string>>();
    for (const char* name : kStateScreens) {
        game.find(std::string("Canvas/") + name)->addComponent<HideRecorder>().hidden = hidden;
    }
    const char* overlays[] = {"PauseScreen", "LoadingScreen", "ExitConfirmationPopup",
                              "SpecialOffersScreen"};
    // A screen that is already hidden would get no onDisable, so each one is switched on before
    // the hiding is recorded.
    for (const char* name : kStateScreens) {
        game.find(std::string("Canvas/") + name)->setActive(true);
    }
    for (const char* overlay : overlays) {
        game.find(std::string("Canvas/") + overlay)->setActive(true);
    }
    // Drops hides recorded while the test was switching screens on, so the list holds those of the
    // call below alone.
    hidden->clear();
    game.menu().setAllMenusActiveFalse();
    EXPECT_EQ(*hidden,
              std::vector<std::string>(std::begin(kStateScreens), std::end(kStateScreens)));
    // The overlays were switched on above to show that setAllMenusActiveFalse leaves them up.
    for (const char* overlay : overlays) {
        EXPECT_TRUE(game.isShown(std::string("Canvas/") + overlay)) << overlay;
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
    // A null withAd marks a state that has a single screen. Such a state shows that screen and
    // binds no ad even while one is loaded.
    const Case cases[] = {
        {MenuStates::MAINMENU, "MainMenu", "MainMenuWithNativeAd",
         "Canvas/MainMenuWithNativeAd/NativeAdPanel"},
        {MenuStates::SETTINGS, "SettingsScreen", "SettingsScreenWithNativeAd",
         "Canvas/SettingsScreenWithNativeAd/Panel/NativeAdPanel"},
        {MenuStates::SHOP, "ShopScreen", "ShopScreenWithNativeAd",
         "Canvas/ShopScreenWithNativeAd/Panel/NativeAdPanel"},
        {MenuStates::CHARACTERSELECTION, "CharacterSelectionScreen",
         "CharacterSelectionScreenWithNativeAd",
         "Canvas/CharacterSelectionScreenWithNativeAd/NativeAdPanel"},
        {MenuStates::ENVIRONMENTSELECTION, "EnvironmentSelectionScreen",
         "EnvironmentSelectionScreenWithNativeAd",
         "Canvas/EnvironmentSelectionScreenWithNativeAd/NativeAdPanel"},
        {MenuStates::DAILYMISSIONS, "DailyMissionsScreen", nullptr, nullptr},
        {MenuStates::PROGRESSREWARDS, "ProgressRewardsScreen", nullptr, nullptr},
        {MenuStates::LEADERBOARD, "LeaderboardScreen", nullptr, nullptr},
        {MenuStates::GAMEPLAY, "GamePlayScreen", nullptr, nullptr},
    };
    // The second pass repeats the states with ads removed, and the plain screens must come back
    // although an ad is loaded and the switches are on.
    for (const bool adFree : {false, true}) {
        game.services().prefs().setInt(keys::kAdsRemoved, adFree ? 1 : 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.plain) + (adFree ? ", ad-free" : ""));
            // Every case begins with an ad ready and nothing bound, whatever the case before it
            // did with its ad.
            ads.nativeLoaded = true;
            ads.boundTo.clear();
            game.menu().switchMenu(c.state);
            const bool native = c.withAd != nullptr && !adFree;
            EXPECT_EQ(shownStateScreens(), std::vector<std::string>{native ? c.withAd : c.plain});
            EXPECT_EQ(ads.boundTo, native ? c.panel : "");
            EXPECT_EQ(game.menu().currentState, c.state);
        }
    }
    // These flags record that the screen has shown a native ad, and the ad-free pass does not
    // clear them.
    EXPECT_TRUE(game.menu().isNativeAdAlreadyLoadedOnSettingsScreen);
    EXPECT_TRUE(game.menu().isNativeAdAlreadyLoadedOnEnvironmentSelectionScreen);
}

TEST_F(MenuAdsTest, DailyRewardsAndPowerupsTakeTheirLayoutByTheVariantRule) {
    bootToMainMenu();
    struct Case {
        const char* name;
        bool adFree, switchOn, loaded, shownBefore;
        bool withAd, bound;
    };
    // The ad layout needs ads not removed, the switch on, and either an ad loaded now or one shown
    // earlier. Binding also needs the ad loaded now, so the last case keeps the ad layout but
    // binds nothing.
    const Case cases[] = {
        {"ad-free", true, true, true, true, false, false},
        {"switch off", false, false, true, true, false, false},
        {"ad loaded", false, true, true, false, true, true},
        {"no ad, none shown yet", false, true, false, false, false, false},
        {"no ad, one shown earlier", false, true, false, true, true, false},
    };
    MenuHandler& menu = game.menu();
    const Ref<GameObject>& scroll = menu.PowerupsUpgradeSectionScrollView;
    // Kept from before the first switch, because the layouts change the scroll view's height (1037
    // or 714) and must leave its width alone.
    const float scrollWidth = scroll->getComponent<RectTransform>()->sizeDelta().x;
    GameObject& buyPanelAd = powerupsTabPanel(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.services().prefs().setInt(keys::kAdsRemoved, c.adFree ? 1 : 0);
        switches.canPlayNativeAd_DailyRewardScreen = c.switchOn;
        switches.canPlayNativeAd_PowerupsScreen = c.switchOn;
        // Switched on by hand, so that finding it off at the end proves this case turned it off.
        buyPanelAd.setActive(true);

        ads.nativeLoaded = c.loaded;
        ads.boundTo.clear();
        // Set directly to stand for an ad shown on an earlier visit, which overrides whatever the
        // previous case left in the flag.
        menu.isNativeAdAlreadyLoadedOnDailyRewardScreen = c.shownBefore;
        switches.refreshes = 0;
        menu.switchMenu(MenuStates::DAILYREWARDS);
        EXPECT_EQ(menu.currentState, MenuStates::DAILYREWARDS);
        EXPECT_TRUE(game.isShown("Canvas/DailyRewardsScreen"));
        EXPECT_EQ(menu.DailyRewardsPopupWithNativeAd->activeSelf(), c.withAd);
        EXPECT_EQ(menu.DailyRewardsScreenNativeAd->activeSelf(), c.withAd);
        EXPECT_EQ(menu.DailyRewardsPopupWithoutNativeAd->activeSelf(), !c.withAd);
        EXPECT_EQ(menu.DailyRewardsInsidePanelForPositioning->transform().localPosition().y,
                  c.withAd ? 124.0f : -63.0f);
        EXPECT_EQ(ads.boundTo, c.bound ? "Canvas/DailyRewardsScreen/NativeAd/NativeAdPanel" : "");
        // The switches are refreshed once on entering the screen, and not at all for a player
        // without ads.
        EXPECT_EQ(switches.refreshes, c.adFree ? 0 : 1);

        // The ad and the binding are set up again, so the powerups screen is judged by the case
        // and not by what daily rewards left.
        ads.nativeLoaded = c.loaded;
        ads.boundTo.clear();
        menu.isNativeAdAlreadyLoadedOnPowerupsScreen = c.shownBefore;
        menu.switchMenu(MenuStates::POWERUPS);
        EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"PowerupsScreen"});
        EXPECT_EQ(menu.powerupsPopupIfNativeAd->activeSelf(), c.withAd);
        EXPECT_EQ(menu.powerupsPopupIfNotNativeAd->activeSelf(), !c.withAd);
        EXPECT_EQ(menu.powerupsPanel->transform().localPosition().y, c.withAd ? 145.0f : 0.0f);
        EXPECT_EQ(scroll->transform().localPosition().y, c.withAd ? -237.0f : -82.0f);
        EXPECT_EQ(scroll->getComponent<RectTransform>()->sizeDelta().y,
                  c.withAd ? 1037.0f : 714.0f);
        EXPECT_EQ(scroll->getComponent<RectTransform>()->sizeDelta().x, scrollWidth);
        EXPECT_EQ(ads.boundTo, c.bound ? powerupsTabPanel(0).path() : "");
        // A missing ad is no reason to switch the tab's panel off. In the case without an ad shown
        // yet, the plain layout is used and the panel's own active flag stays on.
        const bool panelsHidden = c.adFree || !c.switchOn;
        EXPECT_EQ(buyPanelAd.activeSelf(), !panelsHidden);
    }
}

// The same call is made in three situations. A loaded ad is not bound while the screen has not
// shown one, a call without a loaded ad leads to a request, and with the flag set and an ad loaded
// the upgrade tab's panel gets it.
TEST_F(MenuAdsTest, TheUpgradeTabBindsAWaitingAdOnceThePowerupsScreenShowedOne) {
    bootToMainMenu();
    ads.requests = 0;
    ads.nativeLoaded = true;
    game.menu().onClickPowerupUpgrades();
    EXPECT_EQ(ads.boundTo, "") << "no ad shown on the screen yet";
    ads.nativeLoaded = false;
    game.menu().onClickPowerupUpgrades();
    // The counter was zeroed before the first call, so the two calls together made one request.
    EXPECT_EQ(ads.requests, 1);
    game.menu().isNativeAdAlreadyLoadedOnPowerupsScreen = true;
    ads.nativeLoaded = true;
    game.menu().onClickPowerupUpgrades();
    EXPECT_EQ(ads.boundTo, powerupsTabPanel(1).path());
}

TEST_F(MenuFlowTest, TheProgressButtonPicturesTheWaitingOrNextReward) {
    bootToMainMenu();
    useProgressTable();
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
    // While the level just passed is unclaimed, the crown is gold and that level is pictured: at
    // level 12 with 11 open it shows 11 and 50 * 11 = 550 coins. Once 11 is claimed the crown
    // turns silver and level 12 itself is pictured with 12 gems. The notice follows the fifth
    // levels, so an open 5 or 10 raises it and an open 11 does not.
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
        // No case goes beyond level 12, so clearing these keys is enough to remove the previous
        // case's claims.
        for (int level = 1; level <= 12; ++level) {
            game.services().prefs().deleteKey(keys::isRewardeClaimed(level));
        }
        for (const int level : c.claimed) {
            game.services().prefs().setInt(keys::isRewardeClaimed(level), 1);
        }
        game.levels().levelNumber = c.level;
        // The level is set directly on the level data, and entering the main menu again is what
        // redraws the button from it.
        game.menu().switchMenu(MenuStates::MAINMENU);
        EXPECT_EQ(game.isShown(kProgressButton + "/GoldCrown"), c.gold);
        EXPECT_EQ(game.isShown(kProgressButton + "/SilverCrown"), !c.gold);
        EXPECT_EQ(game.text(kProgressButton + "/LevelText"), c.pictured);
        EXPECT_EQ(game.text(kProgressButton + "/RewardAmount"), c.amount);
        EXPECT_EQ(mainPlain().RewardImageOnProgressLevelButton->sprite(), *c.picture);
        EXPECT_EQ(game.isShown(kProgressButton + "/NoticeMark"), c.notice);
    }
}

TEST_F(MenuFlowTest, ALevelPastTheRewardTableKeepsTheLastPicture) {
    bootToMainMenu();
    useProgressTable();
    // With 51 claimed the button moves on to level 52, which lies past the 50-entry table. The
    // level text and the crown still follow the level, while the amount stays at the 50 drawn
    // earlier.
    game.services().prefs().setInt(keys::isRewardeClaimed(51), 1);
    game.levels().levelNumber = 52;
    game.menu().switchMenu(MenuStates::MAINMENU);
    EXPECT_EQ(game.text(kProgressButton + "/LevelText"), "52");
    EXPECT_EQ(game.text(kProgressButton + "/RewardAmount"), "50");
    EXPECT_TRUE(game.isShown(kProgressButton + "/SilverCrown"));
}

TEST_F(MenuFlowTest, TheNoticeMarkOfAFarLevelReadsAHandfulOfKeys) {
    bootToMainMenu();
    // Wraps the game's own store and counts reads, so the test can measure how many keys one
    // redraw looks up.
    test::CountingStore counted(game.store);
    game.services().useStore(test::borrowed(counted));
    // Claims the fifth levels up to 50, which leaves 55 as the first one that could raise the
    // notice.
    for (int level = 5; level <= 50; level += 5) {
        game.services().prefs().setInt(keys::isRewardeClaimed(level), 1);
    }
    struct Case {
        int level;
        bool notice;
    };
    // Level 56: a tool claimed 55 too. The others wait for 55.
    game.services().prefs().setInt(keys::isRewardeClaimed(55), 1);
    // Visiting each fifth level up to 10,000,000 would take two million reads, far over the limit
    // of 200. The largest int also covers level arithmetic at the end of its range.
    for (const Case c :
         {Case{56, false}, Case{10'000'000, true}, Case{std::numeric_limits<int>::max(), true}}) {
        SCOPED_TRACE(c.level);
        game.levels().levelNumber = c.level;
        // Reset right before the switch, so the setup's own reads do not count.
        counted.resetReads();
        game.menu().switchMenu(MenuStates::MAINMENU);
        EXPECT_EQ(game.isShown(kProgressButton + "/NoticeMark"), c.notice);
        EXPECT_LT(counted.reads(), 200);
    }
    // The counting store is a local and the game outlives it, so the game must be back on its own
    // store before this function returns.
    game.services().useStore(test::borrowed(game.store));
}

// Levels 5 and 6 lie on either side of the limit. The button's interactable state and the lock
// picture have to change together.
TEST_F(MenuFlowTest, InfiniteOpensFromLevelSix) {
    bootToMainMenu();
    for (const int level : {1, 5, 6, 30}) {
        SCOPED_TRACE(level);
        game.levels().levelNumber = level;
        game.menu().switchMenu(MenuStates::MAINMENU);
        EXPECT_EQ(mainPlain().infiniteModeBtn->interactable(), level > 5);
        EXPECT_EQ(game.isShown("Canvas/MainMenu/InfiniteButton/InfiniteLock"), level <= 5);
    }
}

TEST_F(MenuFlowTest, PlayGoesThroughCharactersAndEnvironmentsAndStartsTheRunFiveSecondsLater) {
    // Character ownership is saved as the text "true", not as a number. It is written before the
    // boot so that the second character is owned when the cards are shown.
    game.services().prefs().setString(keys::characterFlag(1), "true");
    bootToMainMenu();
    const std::string characters = kCharacters;
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    EXPECT_EQ(game.run().selectedMode, 0);
    EXPECT_EQ(game.menu().currentState, MenuStates::CHARACTERSELECTION);
    game.gameSeconds(0.05);
    EXPECT_TRUE(game.isShown(characters + "/Card/Characters/Character0"));
    EXPECT_TRUE(game.isShown(characters + "/SelectedButton"));
    ASSERT_TRUE(game.press(characters + "/NextButton"));
    EXPECT_TRUE(game.isShown(characters + "/Card/Characters/Character1"));
    // An owned character that is not in use offers SelectButton, while the one in use shows
    // SelectedButton.
    EXPECT_TRUE(game.isShown(characters + "/SelectButton"));
    ASSERT_TRUE(game.press(characters + "/SelectButton"));
    // The choice goes both to the saved data, for later starts, and to the run about to begin, and
    // the same press leads on to the environments.
    EXPECT_EQ(game.services().prefs().getInt(keys::kSelectedCharacter), 1);
    EXPECT_EQ(game.run().selectedPlayerNumber, 1);
    EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"EnvironmentSelectionScreen"});

    ASSERT_TRUE(game.press(std::string(kEnvironments) + "/Cards/BasicCard/PlayButton"));
    EXPECT_TRUE(game.isShown("Canvas/LoadingScreen"));
    EXPECT_EQ(game.ads.bannerDestroys, 1);
    // The checks at 4.9 and 5.1 seconds enclose the five-second delay, so a run that starts too
    // early fails as surely as one that starts late.
    game.gameSeconds(4.9);
    EXPECT_FALSE(game.isShown("Canvas/GamePlayScreen"));
    game.gameSeconds(0.2);
    EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen"));
    EXPECT_EQ(game.menu().currentState, MenuStates::GAMEPLAY);
    EXPECT_TRUE(game.run().isGamePlay);
    EXPECT_EQ(game.spawner().environmentNumber, 0);
    EXPECT_EQ(game.world().time().timeScale(), 2.0f);
}

TEST_F(MenuFlowTest, ALockedCharacterCannotBeSelected) {
    bootToMainMenu();
    const std::string characters = kCharacters;
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    game.gameSeconds(0.05);
    ASSERT_TRUE(game.press(characters + "/NextButton"));
    EXPECT_TRUE(game.isShown(characters + "/UnlockButton"));
    EXPECT_FALSE(game.isShown(characters + "/SelectButton"));
    // The screen offers no select button for a locked character, so the method is called directly
    // to check that it refuses by itself.
    game.menu().characterSelectioncreen->SelectCharacter();
    game.frames();
    EXPECT_EQ(game.menu().currentState, MenuStates::CHARACTERSELECTION);
    // The default of -1 shows that no choice was saved, which a plain 0 could not tell from
    // character 0.
    EXPECT_EQ(game.services().prefs().getInt(keys::kSelectedCharacter, -1), -1);
}

TEST_F(MenuFlowTest, ALockedEnvironmentDoesNotPlayAndAnUnlockedOneDoes) {
    bootToMainMenu();
    const std::string environments = kEnvironments;
    game.menu().switchMenu(MenuStates::ENVIRONMENTSELECTION);
    game.frames();
    // The lava card is the third: two swipes bring it on screen.
    for (int card = 0; card < 2; ++card) {
        // A stroke of 500 units to the left, and the pause after it lets the panel come to rest
        // before the next one.
        game.swipe({800.0f, 900.0f}, {300.0f, 900.0f});
        game.gameSeconds(0.5);
    }
    ASSERT_TRUE(game.press(environments + "/Cards/LavaCard/PlayButton"));
    EXPECT_TRUE(game.isShown(environments + "/CantPlayPopup"));
    EXPECT_EQ(game.text(environments + "/CantPlayPopup/Text"), "THIS ENVIRONMENT IS LOCKED");
    // Longer than the five seconds before a run, so a run started by mistake would be on screen by
    // now.
    game.gameSeconds(6.0);
    EXPECT_FALSE(game.isShown("Canvas/LoadingScreen"));
    EXPECT_FALSE(game.isShown("Canvas/GamePlayScreen"));
    EXPECT_EQ(game.menu().currentState, MenuStates::ENVIRONMENTSELECTION);

    // Written while the screen is open: the next press must go by the saved value without the
    // screen being entered again.
    game.services().prefs().setInt(keys::kEnv3, 1);
    ASSERT_TRUE(game.press(environments + "/Cards/LavaCard/PlayButton"));
    EXPECT_FALSE(game.isShown(environments + "/CantPlayPopup"));
    // Environments are numbered from 0, so the card opened by kEnv3 is number 2. The number is
    // already set at the press, before the loading delay has passed.
    EXPECT_EQ(game.spawner().environmentNumber, 2);
    game.gameSeconds(5.1);
    EXPECT_EQ(game.menu().currentState, MenuStates::GAMEPLAY);
}

TEST_F(MenuFlowTest, HomeFromARunReturnsToTheMainMenuWithTheNewBalances) {
    bootToMainMenu();
    ASSERT_TRUE(game.playLevel(7, true));
    game.menu().switchMenu(MenuStates::GAMEPLAY);
    // The balances change during the run, and the main menu has to show them on return.
    addCoins(game.services(), 250);
    addGems(game.services(), 3);
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/HomeButton"));
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);
    EXPECT_EQ(shownStateScreens(), std::vector<std::string>{"MainMenu"});
    // Coins are read from the plain variant and gems from the one with the ad, so the test covers
    // both after one return.
    EXPECT_EQ(game.text("Canvas/MainMenu/CoinBar/CoinsText"), "250");
    EXPECT_EQ(game.text("Canvas/MainMenuWithNativeAd/GemBar/GemsText"), "3");
    EXPECT_FALSE(game.run().isGamePlay);
}

TEST_F(MenuFlowTest, WalletRefreshesReachBothMainMenus) {
    bootToMainMenu();
    // Written straight to the saved data, past the wallet's own functions, so the texts depend on
    // the refresh that follows.
    game.services().prefs().setInt(keys::kGems, 40);
    refreshMenus(game.services());
    EXPECT_EQ(game.text("Canvas/MainMenu/GemBar/GemsText"), "40");
    EXPECT_EQ(game.text("Canvas/MainMenuWithNativeAd/GemBar/GemsText"), "40");
}

TEST_F(MenuFlowTest, TheStartGivesTheScreensTheirInterfaceArt) {
    const SpritePtr title = picture("Title");
    // The callback puts the manager into the world as part of the start, so its sprites are there
    // when the menus fill their image slots.
    game.start([&title](World& world) {
        world.createObject("AddressableManager").addComponent<AddressableManager>().sprites = {
            title};
    });
    EXPECT_EQ(game.menu().imageSlots.MainMenu.plain.Title->sprite(), title);
}

TEST_F(MenuFlowTest, TheStillBackgroundGivesWayOnlyToAPlayingVideo) {
    // The first case adds a backdrop whose player has no clip, so the still picture must stay. The
    // second adds nothing and relies on the scene's own video, which must replace it.
    for (const bool withVideo : {false, true}) {
        SCOPED_TRACE(withVideo);
        rebootFresh();
        // Without a playing video: a backdrop lives on whose clip never came.
        game.start([withVideo](World& world) {
            if (!withVideo) {
                world.beginConstruction();
                GameObject& backdrop = world.createObject("VideoBG");
                backdrop.addComponent<Image>();
                backdrop.addComponent<VideoPlayer>();
                backdrop.addComponent<DontDestroyVideoOnLoad>();
                world.endConstruction();
            }
        });
        ASSERT_TRUE(game.closeSpecialOffers());
        // Gives the video time to start playing before the still picture is checked.
        game.gameSeconds(6.0);
        EXPECT_EQ(game.isShown("Canvas/MainMenu/StaticBG"), !withVideo);
    }
}

}  // namespace
}  // namespace leap
