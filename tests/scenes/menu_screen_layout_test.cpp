/*
 * Opens the menu screens with a banner showing and compares the world rectangles of what can be
 * pressed. A case names a screen, a switch for its native-ad variant and the buttons that lead to
 * it. The test first waits for the native ad, sets the switch, brings up two banners through the
 * settings screen, and only then walks the presses. The rectangles it collects must lie above the
 * banner's top edge and must not cut into one another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "monetisation/ad_presenter.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"
#include "support/shown_parts.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// A full-screen menu, its native-ad variant switched on or not, opened as a player reaches it.
struct MenuScreenCase {
    // Used as the test's name suffix, so it has to be unique in the list and made of letters and
    // digits.
    const char* name;
    // Path of the screen below "Canvas/".
    const char* screen;
    // Sets the cloud flag that selects the native-ad variant; the plain cases pass an empty
    // function and leave the flags as they are.
    std::function<void(GameHarness&)> switchOn;
    // Buttons pressed in order, starting from the main menu; empty when the main menu is itself
    // the screen under test.
    std::vector<const char*> presses;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type.
void PrintTo(const MenuScreenCase& c, std::ostream* out) {
    *out << c.name;
}

// The comparisons are strict, so rectangles that only share an edge do not count: one spanning x 0
// to 10 and one spanning 10 to 20 fail at 10 < 10.
bool overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Carries no state; it only ties the parameter type to the tests.
class MenuScreen : public ::testing::TestWithParam<MenuScreenCase> {};

// With a banner drawn along the bottom, every control of the screen and its native ad, if it
// has one, stand above the banner, and none lies on another: each is seen whole and takes
// its own taps (a bar shows whole).
TEST_P(MenuScreen, KeepsControlsAndNativeAdClearOfTheBannerAndOfEachOther) {
    const MenuScreenCase& c = GetParam();
    GameHarness game(GameHarness::withHouseAds());
    ASSERT_TRUE(game.closeSpecialOffers());
    // The native ad has to be loaded before the screen opens, as the test looks at the panel soon
    // after the last press.
    ASSERT_TRUE(game.frameUntil([&game] { return test::adsManager(game).nativeLoaded; }, 1200));
    c.switchOn(game);
    // Each showing of the main menu asks for a banner once the network has started; two, as
    // at a launch, leave one drawn after play takes the newest away.
    for (int visit = 0; visit < 2; ++visit) {
        // Looked up anew on both visits, because with the main menu's switch on, the menu that
        // comes back can be the native-ad variant, whose button has another path.
        const char* menu =
            game.isShown("Canvas/MainMenu") ? "Canvas/MainMenu" : "Canvas/MainMenuWithNativeAd";
        ASSERT_TRUE(game.press(std::string(menu) + "/SettingsButton"));
        ASSERT_TRUE(game.press("Canvas/SettingsScreen/Panel/CloseButton"));
    }
    const AdPresenter& presenter = *test::adsManager(game).presenter;
    // Banners arrive some frames after they are asked for, so both must be there before the
    // presses go on.
    ASSERT_TRUE(game.frameUntil([&presenter] { return presenter.banners().size() == 2; }, 600));
    for (const char* path : c.presses) {
        ASSERT_TRUE(game.press(path)) << path;
    }
    game.gameSeconds(0.1);
    const std::string screen = std::string("Canvas/") + c.screen;
    ASSERT_TRUE(game.isShown(screen)) << screen;
    // Guards the checks below: with a top edge of 0, a control at the very bottom of the screen
    // would pass.
    ASSERT_GT(presenter.bannerTop(), 0.0f);

    std::vector<std::pair<std::string, UiRect>> parts;
    // Only screens with a native ad have this panel; for the others the lookup gives null and the
    // controls alone are compared.
    if (const GameObject* ad = game.find(screen + "/NativeAdPanel")) {
        ASSERT_TRUE(ad->activeInHierarchy());
        parts.emplace_back(ad->name(), ad->getComponent<RectTransform>()->worldRect());
    }
    test::forEachShown<Selectable>(game.find(screen)->transform(), [&](const Selectable& control) {
        // Controls inside the native ad are left out because the ad counts as one part; listed
        // separately, they would be reported as overlapping their own panel.
        if (control.getComponentInParent<NativeAdDisplay>() == nullptr) {
            parts.emplace_back(control.gameObject().name(),
                               control.gameObject().getComponent<RectTransform>()->worldRect());
        }
    });
    // With fewer than two parts the inner loop below would not run and the overlap check would
    // pass without comparing anything.
    EXPECT_GE(parts.size(), 2u);
    for (std::size_t a = 0; a < parts.size(); ++a) {
        EXPECT_GE(parts[a].second.y, presenter.bannerTop())
            << parts[a].first << " reaches under the banner";
        // Starting at a + 1 compares a pair once and never a part with itself: 4 parts give 6
        // comparisons.
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            EXPECT_FALSE(overlap(parts[a].second, parts[b].second))
                << parts[a].first << " and " << parts[b].first << " overlap";
        }
    }
}

// Eight cases leave the flags alone and four switch on a native-ad variant. The presses go through
// the plain screens on the way, since a case sets the flag of its own screen only: "Loading"
// passes the plain character and environment selections.
INSTANTIATE_TEST_SUITE_P(
    Screens, MenuScreen,
    ::testing::Values(
        MenuScreenCase{"PlainMainMenu", "MainMenu", [](GameHarness&) {}, {}},
        MenuScreenCase{"Shop", "ShopScreen", [](GameHarness&) {}, {"Canvas/MainMenu/ShopButton"}},
        MenuScreenCase{
            "Powerups", "PowerupsScreen", [](GameHarness&) {}, {"Canvas/MainMenu/PowerupsButton"}},
        MenuScreenCase{
            "Settings", "SettingsScreen", [](GameHarness&) {}, {"Canvas/MainMenu/SettingsButton"}},
        MenuScreenCase{"DailyMissions",
                       "DailyMissionsScreen",
                       [](GameHarness&) {},
                       {"Canvas/MainMenu/DailyMissionsButton"}},
        MenuScreenCase{"DailyRewards",
                       "DailyRewardsScreen",
                       [](GameHarness&) {},
                       {"Canvas/MainMenu/DailyRewardsButton"}},
        MenuScreenCase{"PlainCharacters",
                       "CharacterSelectionScreen",
                       [](GameHarness&) {},
                       {"Canvas/MainMenu/PlayButton"}},
        MenuScreenCase{
            "PlainEnvironments",
            "EnvironmentSelectionScreen",
            [](GameHarness&) {},
            {"Canvas/MainMenu/PlayButton", "Canvas/CharacterSelectionScreen/Panel/SelectedButton"}},
        MenuScreenCase{"MainMenu",
                       "MainMenuWithNativeAd",
                       [](GameHarness& game) { game.cloud.canPlayNativeAd_MainMenuScreen = true; },
                       {}},
        MenuScreenCase{
            "Characters",
            "CharacterSelectionScreenWithNativeAd",
            [](GameHarness& game) { game.cloud.canPlayNativeAd_CharacterSelectionScreen = true; },
            {"Canvas/MainMenu/PlayButton"}},
        MenuScreenCase{
            "Environments",
            "EnvironmentSelectionScreenWithNativeAd",
            [](GameHarness& game) { game.cloud.canPlayNativeAd_EnvironmentSelectionScreen = true; },
            {"Canvas/MainMenu/PlayButton", "Canvas/CharacterSelectionScreen/Panel/SelectedButton"}},
        MenuScreenCase{
            "Loading",
            "LoadingScreenWithNativeAd",
            [](GameHarness& game) { game.cloud.canPlayNativeAd_LoadingScreen = true; },
            {"Canvas/MainMenu/PlayButton", "Canvas/CharacterSelectionScreen/Panel/SelectedButton",
             "Canvas/EnvironmentSelectionScreen/Cards/BasicCard/PlayButton"}}),
    [](const ::testing::TestParamInfo<MenuScreenCase>& screen) {
        // Gives the tests readable names in place of index numbers.
        return std::string(screen.param.name);
    });

}  // namespace
}  // namespace leap
