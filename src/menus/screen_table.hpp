#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "menus/menu_states.hpp"
#include "menus/screen_variant_rule.hpp"
#include "menus/screen_variants.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class MenuHandler;
class NativeAdDisplay;

/// The screens the menus and the run open over the others, outside the menu states.
enum class OverlayScreen { Loading, ExitConfirmation, Pause, LevelComplete, LevelFail };

/// One screen that the menu handler holds: a state screen, which `switchMenu` shows and
/// `setAllMenusActiveFalse` hides, or an overlay. A screen with a plain and a native-ad
/// variant is shown by the screen variant rule with its panel, remote switch and flag; a
/// screen with one variant has none of the three.
struct MenuScreen {
    /// The menu state that shows the screen; none for an overlay.
    std::optional<MenuStates> state;
    std::optional<OverlayScreen> overlay;
    /// The menu handler's field of the screen (of its plain variant), for warnings.
    std::string_view field;
    /// The root object of one variant, or an empty handle while it is not set; always empty
    /// for the native-ad variant of a screen with one variant.
    Ref<GameObject> (*object)(const MenuHandler& menu, Variant variant) = nullptr;
    /// The panel inside the native-ad variant that a loaded native ad is bound to.
    Ref<NativeAdDisplay> (*panel)(const MenuHandler& menu) = nullptr;
    NativeAdSwitch canPlayNativeAd = nullptr;
    /// Set once a native ad was bound to the screen; never cleared.
    bool MenuHandler::*nativeAdShown = nullptr;

    /// True for a screen with a plain and a native-ad variant.
    bool hasVariants() const { return panel != nullptr; }
};

/// Every screen: the state screens first, in the order in which `setAllMenusActiveFalse`
/// hides them, then the overlays.
std::span<const MenuScreen> menuScreens();
/// The screen of `state`, or null for a state that shows no screen of its own.
const MenuScreen* screenOf(MenuStates state);
const MenuScreen& screenOf(OverlayScreen overlay);

}  // namespace leap
