/*
 * Checks the table that ties a menu screen to its objects, its ad switch and its ad flag. The
 * first two tests read the table itself: lookups lead back to the same row, ad panels lie inside
 * their variants, and no two rows with variants share a switch or flag. The last test drives the
 * menu through the table, opening a screen by state or by overlay and reading the results through
 * the row's member pointers. A row wired to another screen's members would therefore show up as a
 * wrong variant or flag.
 */
#include "menus/screen_table.hpp"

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

std::string nameOf(const MenuScreen& screen) {
    return std::string(screen.field);
}

/// The main menu with the special offers of the start closed.
class ScreenTableTest : public ::testing::Test {
protected:
    ScreenTableTest() { game.closeSpecialOffers(); }

    /// Shows the screen as the game does: by its menu state, or by the operation that opens
    /// the overlay.
    void show(const MenuScreen& screen) {
        // A row has either a state or an overlay, so a row without a state can be dereferenced as
        // an overlay below.
        MenuHandler& menu = game.menu();
        if (screen.state) {
            menu.switchMenu(*screen.state);
            return;
        }
        const std::map<OverlayScreen, std::function<void()>> overlays{
            {OverlayScreen::Loading, [&] { menu.loadingScreenShow(); }},
            {OverlayScreen::ExitConfirmation, [&] { menu.quitConfiration(); }},
            {OverlayScreen::Pause, [&] { menu.showPauseScreen(); }},
            {OverlayScreen::LevelComplete, [&] { menu.showLevelCompleteScreen(); }},
            {OverlayScreen::LevelFail, [&] { menu.showLevelFailScreen(); }},
        };
        // An overlay missing from the map makes at() throw, which fails the test instead of
        // silently showing nothing. A new overlay needs an entry above.
        overlays.at (*screen.overlay)();
    }

    test::GameHarness game;
};

TEST_F(ScreenTableTest, EveryScreenIsWiredAndANativeAdPanelLiesInItsNativeAdVariant) {
    for (const MenuScreen& screen : menuScreens()) {
        SCOPED_TRACE(nameOf(screen));
        // Two unequal bools mean exactly one is set. This must be an ASSERT, because the next line
        // dereferences whichever one it is.
        ASSERT_NE(screen.state.has_value(), screen.overlay.has_value());
        // Compares addresses, not contents: the lookup must return this very row of the table.
        EXPECT_EQ(screen.state ? screenOf(*screen.state) : &screenOf(*screen.overlay), &screen);
        const Ref<GameObject> plain = screen.object(game.menu(), Variant::Plain);
        const Ref<GameObject> withAd = screen.object(game.menu(), Variant::WithNativeAd);
        ASSERT_TRUE(plain);
        EXPECT_EQ(static_cast<bool>(withAd), screen.hasVariants());
        if (!screen.hasVariants()) {
            EXPECT_EQ(screen.canPlayNativeAd, nullptr);
            continue;
        }
        const Ref<NativeAdDisplay> panel = screen.panel(game.menu());
        ASSERT_TRUE(withAd && panel);
        EXPECT_NE(plain.get(), withAd.get());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The added slash keeps a sibling whose name merely begins the same way from
        // passing.
        EXPECT_EQ(panel->gameObject().path().rfind(withAd->path() + "/", 0), 0u)
            << panel->gameObject().path();
    }
    EXPECT_EQ(screenOf(MenuStates::SPECIALOFFERS), nullptr);
}

TEST(ScreenTable, NoTwoScreensShareASwitchOrAFlag) {
    const std::span<const MenuScreen> screens = menuScreens();
    for (std::size_t a = 0; a < screens.size(); ++a) {
        // Starting at a + 1 compares a pair once and never a row with itself.
        for (std::size_t b = a + 1; b < screens.size(); ++b) {
            if (!screens[a].hasVariants() || !screens[b].hasVariants()) {
                continue;
            }
            SCOPED_TRACE(nameOf(screens[a]) + " and " + nameOf(screens[b]));
            EXPECT_NE(screens[a].canPlayNativeAd, screens[b].canPlayNativeAd);
            EXPECT_NE(screens[a].nativeAdShown, screens[b].nativeAdShown);
        }
    }
}

TEST_F(ScreenTableTest, EachScreenShowsItsNativeAdVariantByItsOwnSwitchAndFlag) {
    for (const MenuScreen& screen : menuScreens()) {
        if (!screen.hasVariants()) {
            continue;
        }
        SCOPED_TRACE(nameOf(screen));
        const Ref<GameObject> plain = screen.object(game.menu(), Variant::Plain);
        const Ref<GameObject> withAd = screen.object(game.menu(), Variant::WithNativeAd);
        // Off comes before on because the shown flag stays set once an ad was bound; in the other
        // order the off pass would find it true.
        for (const bool switchOn : {false, true}) {
            plain->setActive(false);
            withAd->setActive(false);
            // The member pointer comes from the row, so this sets the one switch that the row
            // names.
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
        // Turned off again so that a later screen reading this switch by mistake cannot pass on
        // its value.
        game.cloud.*screen.canPlayNativeAd = false;
    }
}

}  // namespace
}  // namespace leap
