#pragma once

#include <optional>
#include <span>

#include "menus/menu_states.hpp"
#include "menus/screen_variant_rule.hpp"
#include "menus/screen_variants.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class MenuHandler;
class NativeAdDisplay;

/// The screens that the menu handler holds as a plain and a native-ad variant and shows by
/// the screen variant rule; the ones a menu state shows come first.
enum class VariantScreenId {
    MainMenu,
    Shop,
    Settings,
    CharacterSelection,
    EnvironmentSelection,
    Loading,
    ExitConfirmation,
    Pause,
    LevelComplete,
    LevelFail,
};

/// One screen of `variantScreens`: where the menu handler holds its variants, its native-ad
/// panel, its remote switch and its native-ad-shown flag.
struct VariantScreen {
    VariantScreenId id;
    /// The menu state that shows the screen; none for the screens shown over others (the
    /// loading screen, the exit confirmation, the pause and end-of-run screens).
    std::optional<MenuStates> state;
    /// The root object of one variant, or an empty handle while it is not set.
    Ref<GameObject> (*object)(const MenuHandler& menu, Variant variant);
    /// The panel inside the native-ad variant that a loaded native ad is bound to.
    Ref<NativeAdDisplay> (*panel)(const MenuHandler& menu);
    NativeAdSwitch canPlayNativeAd;
    /// Set once a native ad was bound to the screen; never cleared.
    bool MenuHandler::*nativeAdShown;
};

/// Every screen with two variants, in the order of `VariantScreenId`.
std::span<const VariantScreen> variantScreens();
const VariantScreen& variantScreen(VariantScreenId id);
/// The screen that `state` shows, or null when that state shows no screen with two variants.
const VariantScreen* variantScreenOf(MenuStates state);

}  // namespace leap
