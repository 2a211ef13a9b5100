/*
 * Holds one constant table that says how to reach each screen: the state or overlay that stands
 * for it, its object in either variant, its ad panel and its two native-ad flags. The rows hold
 * member and function pointers instead of objects, so the table never changes while each lookup
 * reads the current fields of the handler it is given. Callers fetch one row with screenOf or walk
 * them all with menuScreens, then call the row's functions with their own MenuHandler.
 */
#include "menus/screen_table.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <type_traits>

#include "gameplay/gameplay_ui_handler.hpp"
#include "menus/character_selection.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "menus/pause_menu_handler.hpp"
#include "menus/settings_menu.hpp"
#include "menus/shop_menu.hpp"

namespace leap {
namespace {

// Lets the templates below take both kinds of handler field: a handle to a GameObject is returned
// as it is, and a handle to a component is turned into the object it sits on.
template <class T>
Ref<GameObject> rootOf(const Ref<T>& field) {
    // The branch not taken is dropped at compile time, so objectOf is not instantiated for a plain
    // GameObject.
    if constexpr (std::is_same_v<T, GameObject>) {
        return field;
    } else {
        return objectOf(field);
    }
}

/// A screen with one variant, held in the menu handler's field `Field`.
template <auto Field>
Ref<GameObject> onlyIn(const MenuHandler& menu, Variant variant) {
    // The native-ad variant gives an empty handle and not the plain screen, so a caller can tell
    // that this screen has no such variant.
    return variant == Variant::Plain ? rootOf(menu.*Field) : Ref<GameObject>();
}

/// The variants held in the menu handler's fields `Plain` and `WithNativeAd`.
template <auto Plain, auto WithNativeAd>
Ref<GameObject> variantsIn(const MenuHandler& menu, Variant variant) {
    // The fields are template arguments, so each pair makes a function of its own whose address
    // fits in a row. In the MAINMENU row, Variant::Plain reads menu.mainMenu and the other variant
    // reads menu.mainMenuWithNativeAd.
    return variant == Variant::Plain ? rootOf(menu.*Plain) : rootOf(menu.*WithNativeAd);
}

/// The `nativeAdPanel` of the native-ad variant's component.
template <auto WithNativeAd>
Ref<NativeAdDisplay> panelField(const MenuHandler& menu) {
    // Works only for fields whose class has a nativeAdPanel member; the result is empty when the
    // variant is not set.
    return panelOf(menu.*WithNativeAd);
}

/// The first native-ad display under the native-ad variant.
template <auto WithNativeAd>
Ref<NativeAdDisplay> panelFound(const MenuHandler& menu) {
    // Serves environment selection and loading, whose rows search the variant's objects instead of
    // reading a field. The first display found counts, so adding another one ahead of it changes
    // which panel is used.
    return panelUnder(menu.*WithNativeAd);
}

// The panel of the exit popup has a field of its own in the handler, so neither a component nor a
// search is needed.
Ref<NativeAdDisplay> exitConfirmationPanel(const MenuHandler& menu) {
    return menu.ExitConfirmationPopupNativeAd;
}

using M = MenuHandler;
using C = CloudManager;
using S = MenuStates;
using O = OverlayScreen;

// Twelve rows are keyed by state and five by overlay, each with the other key left empty.
// SPECIALOFFERS has no row, because MenuHandler shows that screen itself. Rows that end after
// their fourth entry have no native-ad variant and leave the panel and flag entries at their
// defaults. A new row means raising 17 too: more rows than that do not compile, and fewer leave
// blank ones at the end.
const std::array<MenuScreen, 17> kScreens{{
    {S::MAINMENU,
     {},
     "mainMenu",
     &variantsIn<&M::mainMenu, &M::mainMenuWithNativeAd>,
     &panelField<&M::mainMenuWithNativeAd>,
     &C::canPlayNativeAd_MainMenuScreen,
     &M::isNativeAdAlreadyLoadedOnMainMenuScreen},
    {S::SHOP,
     {},
     "shopMenu",
     &variantsIn<&M::shopMenu, &M::shopMenuWithNativeAd>,
     &panelField<&M::shopMenuWithNativeAd>,
     &C::canPlayNativeAd_ShopScreen,
     &M::isNativeAdAlreadyLoadedOnShopScreen},
    {S::SETTINGS,
     {},
     "settingsMenu",
     &variantsIn<&M::settingsMenu, &M::settingsMenuWithNativeAd>,
     &panelField<&M::settingsMenuWithNativeAd>,
     &C::canPlayNativeAd_SettingsScreen,
     &M::isNativeAdAlreadyLoadedOnSettingsScreen},
    {S::GAMEPLAY, {}, "gamePlayUIHandler", &onlyIn<&M::gamePlayUIHandler>},
    {S::CHARACTERSELECTION,
     {},
     "characterSelectioncreen",
     &variantsIn<&M::characterSelectioncreen, &M::characterSelectioncreenWithNativeAd>,
     &panelField<&M::characterSelectioncreenWithNativeAd>,
     &C::canPlayNativeAd_CharacterSelectionScreen,
     &M::isNativeAdAlreadyLoadedOnCharacterSelectionScreen},
    {S::ENVIRONMENTSELECTION,
     {},
     "environmentSelectioncreen",
     &variantsIn<&M::environmentSelectioncreen, &M::environmentSelectioncreenWithNativeAd>,
     &panelFound<&M::environmentSelectioncreenWithNativeAd>,
     &C::canPlayNativeAd_EnvironmentSelectionScreen,
     &M::isNativeAdAlreadyLoadedOnEnvironmentSelectionScreen},
    // Their popups and layouts follow the rule inside the one screen (MenuHandler).
    {S::DAILYREWARDS, {}, "DailyRewardsScreen", &onlyIn<&M::DailyRewardsScreen>},
    {S::POWERUPS, {}, "powerupsScreen", &onlyIn<&M::powerupsScreen>},
    {S::TUTORIAL, {}, "tutorialScreen", &onlyIn<&M::tutorialScreen>},
    {S::DAILYMISSIONS, {}, "DailyMissionsScreen", &onlyIn<&M::DailyMissionsScreen>},
    {S::PROGRESSREWARDS, {}, "ProgressRewardsScreen", &onlyIn<&M::ProgressRewardsScreen>},
    {S::LEADERBOARD, {}, "LeaderboardScreen", &onlyIn<&M::LeaderboardScreen>},
    {{},
     O::Loading,
     "loadingScreen",
     &variantsIn<&M::loadingScreen, &M::loadingScreenWithNativeAd>,
     &panelFound<&M::loadingScreenWithNativeAd>,
     &C::canPlayNativeAd_LoadingScreen,
     &M::isNativeAdAlreadyLoadedOnLoadingScreen},
    {{},
     O::ExitConfirmation,
     "ExitConfirmationPopup",
     &variantsIn<&M::ExitConfirmationPopup, &M::ExitConfirmationPopupWithNativeAd>,
     &exitConfirmationPanel,
     &C::canPlayNativeAd_ExitConfirmationScreen,
     &M::isNativeAdAlreadyLoadedOnExitConfirmationScreen},
    {{},
     O::Pause,
     "pauseMenuHandler",
     &variantsIn<&M::pauseMenuHandler, &M::pauseMenuHandlerWithNativeAd>,
     &panelField<&M::pauseMenuHandlerWithNativeAd>,
     &C::canPlayNativeAd_PauseScreen,
     &M::isNativeAdAlreadyLoadedOnPauseScreen},
    {{},
     O::LevelComplete,
     "levelCompleteHandler",
     &variantsIn<&M::levelCompleteHandler, &M::levelCompleteHandlerWithNativeAd>,
     &panelField<&M::levelCompleteHandlerWithNativeAd>,
     &C::canPlayNativeAd_LevelCompleteScreen,
     &M::isNativeAdAlreadyLoadedOnLevelCompleteScreen},
    {{},
     O::LevelFail,
     "levelFailHandler",
     &variantsIn<&M::levelFailHandler, &M::levelFailHandlerWithNativeAd>,
     &panelField<&M::levelFailHandlerWithNativeAd>,
     &C::canPlayNativeAd_LevelFailScreen,
     &M::isNativeAdAlreadyLoadedOnLevelFailScreen},
}};

}  // namespace

// The span looks into a table that lives as long as the program, so callers may keep it or
// pointers to its rows.
std::span<const MenuScreen> menuScreens() {
    return kScreens;
}

// Null for a state without a row, such as SPECIALOFFERS, so the result has to be checked. The
// first match wins, which means a state may appear in one row only.
const MenuScreen* screenOf(MenuStates state) {
    const auto found =
        std::find_if(kScreens.begin(), kScreens.end(),
                     [state](const MenuScreen& screen) { return screen.state == state; });
    return found == kScreens.end() ? nullptr : &*found;
}

// Returns a reference because each overlay is expected to have a row. A new OverlayScreen value
// therefore needs its row in the same change: the assert is compiled out under NDEBUG, and nothing
// else checks for a miss.
const MenuScreen& screenOf(OverlayScreen overlay) {
    const auto found =
        std::find_if(kScreens.begin(), kScreens.end(),
                     [overlay](const MenuScreen& screen) { return screen.overlay == overlay; });
    assert(found != kScreens.end() && "every overlay has its row");
    return *found;
}

}  // namespace leap
