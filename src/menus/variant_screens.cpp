/*
 * Builds one constant table that ties each two-variant screen to the menu handler's fields, its
 * native-ad switch in the cloud manager and its shown flag. The handler's fields differ in type,
 * so templates that take member pointers as arguments turn them into plain functions with one
 * signature per column. A row holds no screen objects itself: its functions read the handler that
 * a caller passes in, at the time of the call. The three lookups at the end hand out views into
 * this table, not copies.
 */
#include "menus/variant_screens.hpp"

#include <algorithm>
#include <array>
#include <type_traits>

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

// Lets one template serve fields that hold the root object itself and fields that hold a
// component.
template <class T>
Ref<GameObject> rootOf(const Ref<T>& field) {
    // Decided at compile time for each field type; the other branch is discarded, so `objectOf` is
    // not instantiated for a handle that is already a `GameObject`.
    if constexpr (std::is_same_v<T, GameObject>) {
        return field;
    } else {
        return objectOf(field);
    }
}

/// The variants held in the menu handler's fields `Plain` and `WithNativeAd`.
template <auto Plain, auto WithNativeAd>
Ref<GameObject> variantsIn(const MenuHandler& menu, Variant variant) {
    // For the shop row, `Variant::Plain` reads `menu.shopMenu`; any other value reads
    // `menu.shopMenuWithNativeAd`.
    return variant == Variant::Plain ? rootOf(menu.*Plain) : rootOf(menu.*WithNativeAd);
}

/// The `nativeAdPanel` of the native-ad variant's component.
template <auto WithNativeAd>
Ref<NativeAdDisplay> panelField(const MenuHandler& menu) {
    return panelOf(menu.*WithNativeAd);
}

/// The first native-ad display under the native-ad variant.
template <auto WithNativeAd>
Ref<NativeAdDisplay> panelFound(const MenuHandler& menu) {
    // The environment selection and loading rows use this search in place of `panelField`.
    return panelUnder(menu.*WithNativeAd);
}

// The handler keeps this panel in a field of its own, so the variant is not consulted; the
// signature matches the template functions so that it fits the same column.
Ref<NativeAdDisplay> exitConfirmationPanel(const MenuHandler& menu) {
    return menu.ExitConfirmationPopupNativeAd;
}

using M = MenuHandler;
using C = CloudManager;

// Row order must equal the order of `VariantScreenId`, because `variantScreen` uses the id as the
// index: `Pause` is 7, so its row must be the eighth. A new screen needs its enumerator, its row
// and a larger array size together; a size larger than the number of rows would still compile and
// leave rows with null function pointers.
const std::array<VariantScreen, 10> kScreens{{
    {VariantScreenId::MainMenu, MenuStates::MAINMENU,
     &variantsIn<&M::mainMenu, &M::mainMenuWithNativeAd>, &panelField<&M::mainMenuWithNativeAd>,
     &C::canPlayNativeAd_MainMenuScreen, &M::isNativeAdAlreadyLoadedOnMainMenuScreen},
    {VariantScreenId::Shop, MenuStates::SHOP, &variantsIn<&M::shopMenu, &M::shopMenuWithNativeAd>,
     &panelField<&M::shopMenuWithNativeAd>, &C::canPlayNativeAd_ShopScreen,
     &M::isNativeAdAlreadyLoadedOnShopScreen},
    {VariantScreenId::Settings, MenuStates::SETTINGS,
     &variantsIn<&M::settingsMenu, &M::settingsMenuWithNativeAd>,
     &panelField<&M::settingsMenuWithNativeAd>, &C::canPlayNativeAd_SettingsScreen,
     &M::isNativeAdAlreadyLoadedOnSettingsScreen},
    {VariantScreenId::CharacterSelection, MenuStates::CHARACTERSELECTION,
     &variantsIn<&M::characterSelectioncreen, &M::characterSelectioncreenWithNativeAd>,
     &panelField<&M::characterSelectioncreenWithNativeAd>,
     &C::canPlayNativeAd_CharacterSelectionScreen,
     &M::isNativeAdAlreadyLoadedOnCharacterSelectionScreen},
    {VariantScreenId::EnvironmentSelection, MenuStates::ENVIRONMENTSELECTION,
     &variantsIn<&M::environmentSelectioncreen, &M::environmentSelectioncreenWithNativeAd>,
     &panelFound<&M::environmentSelectioncreenWithNativeAd>,
     &C::canPlayNativeAd_EnvironmentSelectionScreen,
     &M::isNativeAdAlreadyLoadedOnEnvironmentSelectionScreen},
    {VariantScreenId::Loading, std::nullopt,
     &variantsIn<&M::loadingScreen, &M::loadingScreenWithNativeAd>,
     &panelFound<&M::loadingScreenWithNativeAd>, &C::canPlayNativeAd_LoadingScreen,
     &M::isNativeAdAlreadyLoadedOnLoadingScreen},
    {VariantScreenId::ExitConfirmation, std::nullopt,
     &variantsIn<&M::ExitConfirmationPopup, &M::ExitConfirmationPopupWithNativeAd>,
     &exitConfirmationPanel, &C::canPlayNativeAd_ExitConfirmationScreen,
     &M::isNativeAdAlreadyLoadedOnExitConfirmationScreen},
    {VariantScreenId::Pause, std::nullopt,
     &variantsIn<&M::pauseMenuHandler, &M::pauseMenuHandlerWithNativeAd>,
     &panelField<&M::pauseMenuHandlerWithNativeAd>, &C::canPlayNativeAd_PauseScreen,
     &M::isNativeAdAlreadyLoadedOnPauseScreen},
    {VariantScreenId::LevelComplete, std::nullopt,
     &variantsIn<&M::levelCompleteHandler, &M::levelCompleteHandlerWithNativeAd>,
     &panelField<&M::levelCompleteHandlerWithNativeAd>, &C::canPlayNativeAd_LevelCompleteScreen,
     &M::isNativeAdAlreadyLoadedOnLevelCompleteScreen},
    {VariantScreenId::LevelFail, std::nullopt,
     &variantsIn<&M::levelFailHandler, &M::levelFailHandlerWithNativeAd>,
     &panelField<&M::levelFailHandlerWithNativeAd>, &C::canPlayNativeAd_LevelFailScreen,
     &M::isNativeAdAlreadyLoadedOnLevelFailScreen},
}};

}  // namespace

std::span<const VariantScreen> variantScreens() {
    return kScreens;
}

// `id` must be one of the enumerators, as the index is not range-checked.
const VariantScreen& variantScreen(VariantScreenId id) {
    return kScreens[static_cast<std::size_t>(id)];
}

const VariantScreen* variantScreenOf(MenuStates state) {
    // Comparing an empty optional with a state gives false, so the rows from `Loading` on, which
    // hold `std::nullopt`, do not match any state. If two rows named the same state, the first
    // would win.
    const auto found =
        std::find_if(kScreens.begin(), kScreens.end(),
                     [state](const VariantScreen& screen) { return screen.state == state; });
    return found == kScreens.end() ? nullptr : &*found;
}

}  // namespace leap
