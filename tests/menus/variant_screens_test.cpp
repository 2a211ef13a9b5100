/*
 * Checks the table of menu screens that come in two layouts, a plain one and one holding a native
 * ad panel. Each test walks variantScreens() and follows an entry's accessors and member pointers
 * into the live menu and the harness's cloud and ads objects, so one loop body serves screens of
 * different kinds. The fixture's show() hides how a screen is opened. Its two branches must
 * together cover the whole table.
 */
#include "menus/variant_screens.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "menus/menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/game_object.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

/// The main menu with the special offers of the start closed.
class VariantScreensTest : public ::testing::Test {
protected:
    VariantScreensTest() { game.closeSpecialOffers(); }

    /// Shows the screen as the game does: by its menu state, or by the operation that opens
    /// it over the other screens.
    void show(const VariantScreen& screen) {
        MenuHandler& menu = game.menu();
        if (screen.state) {
            menu.switchMenu(*screen.state);
            return;
        }
        // Screens without a menu state are opened by id. A new one needs an entry here, because
        // at() throws for an id the map lacks.
        const std::map<VariantScreenId, std::function<void()>> overlays{
            {VariantScreenId::Loading, [&] { menu.loadingScreenShow(); }},
            {VariantScreenId::ExitConfirmation, [&] { menu.quitConfiration(); }},
            {VariantScreenId::Pause, [&] { menu.showPauseScreen(); }},
            {VariantScreenId::LevelComplete, [&] { menu.showLevelCompleteScreen(); }},
            {VariantScreenId::LevelFail, [&] { menu.showLevelFailScreen(); }},
        };
        overlays.at(screen.id)();
    }

    test::GameHarness game;
};

TEST_F(VariantScreensTest, EveryScreenHasTwoVariantsWithThePanelInTheNativeAdOne) {
    ASSERT_EQ(variantScreens().size(), 10u);
    for (const VariantScreen& screen : variantScreens()) {
        SCOPED_TRACE(static_cast<int>(screen.id));
        // Addresses are compared, so the lookups must return the table's own entry and not a copy.
        EXPECT_EQ(&variantScreen(screen.id), &screen);
        if (screen.state) {
            EXPECT_EQ(variantScreenOf(*screen.state), &screen);
        }
        const Ref<GameObject> plain = screen.object(game.menu(), Variant::Plain);
        const Ref<GameObject> withAd = screen.object(game.menu(), Variant::WithNativeAd);
        const Ref<NativeAdDisplay> panel = screen.panel(game.menu());
        ASSERT_TRUE(plain && withAd && panel);
        EXPECT_NE(plain.get(), withAd.get());
        // rfind from position 0 returning 0 means "starts with". The added slash keeps a sibling
        // whose name merely begins the same from passing as the parent.
        EXPECT_EQ(panel->gameObject().path().rfind(withAd->path() + "/", 0), 0u)
            << panel->gameObject().path();
    }
    for (const MenuStates state : {MenuStates::GAMEPLAY, MenuStates::DAILYREWARDS,
                                   MenuStates::POWERUPS, MenuStates::LEADERBOARD}) {
        EXPECT_EQ(variantScreenOf(state), nullptr);
    }
}

TEST(VariantScreens, NoTwoScreensShareASwitchOrAFlag) {
    const std::span<const VariantScreen> screens = variantScreens();
    for (std::size_t a = 0; a < screens.size(); ++a) {
        for (std::size_t b = a + 1; b < screens.size(); ++b) {
            SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
            // Pointers to members are compared here, not their values, so two screens fail even if
            // their switches happen to hold the same setting.
            EXPECT_NE(screens[a].canPlayNativeAd, screens[b].canPlayNativeAd);
            EXPECT_NE(screens[a].nativeAdShown, screens[b].nativeAdShown);
        }
    }
}

TEST_F(VariantScreensTest, EachScreenShowsItsNativeAdVariantByItsOwnSwitchAndFlag) {
    for (const VariantScreen& screen : variantScreens()) {
        SCOPED_TRACE(static_cast<int>(screen.id));
        const Ref<GameObject> plain = screen.object(game.menu(), Variant::Plain);
        const Ref<GameObject> withAd = screen.object(game.menu(), Variant::WithNativeAd);
        for (const bool switchOn : {false, true}) {
            // Both variants are hidden first, so whichever is active after show() was activated by
            // that call.
            plain->setActive(false);
            withAd->setActive(false);
            game.cloud.*screen.canPlayNativeAd = switchOn;
            game.ads.nativeLoaded = true;
            game.ads.boundTo.clear();
            show(screen);
            EXPECT_EQ(withAd->activeSelf(), switchOn);
            EXPECT_EQ(plain->activeSelf(), !switchOn);
            EXPECT_EQ(game.ads.boundTo,
                      switchOn ? screen.panel(game.menu())->gameObject().path() : "");
            EXPECT_EQ(game.menu().*screen.nativeAdShown, switchOn);
            plain->setActive(false);
            withAd->setActive(false);
        }
        // Turning the switch off again leaves it off for the screens that follow, so a screen
        // reading its neighbour's switch would stay plain and fail.
        game.cloud.*screen.canPlayNativeAd = false;
    }
}

}  // namespace
}  // namespace leap
