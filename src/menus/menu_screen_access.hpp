#pragma once

#include <string>
#include <string_view>

#include "gameplay/checked_steps.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/ref.hpp"

// Small checked steps the menu components share: every reference may be unset in a scene,
// so each step logs or skips instead of dereferencing an empty handle.
namespace leap {

/// The `nativeAdPanel` field of a screen component, or an empty handle.
template <class T>
Ref<NativeAdDisplay> panelOf(const Ref<T>& screen) {
    return screen ? screen->nativeAdPanel : Ref<NativeAdDisplay>();
}

/// The first native-ad display under `object`, hidden ones included.
inline Ref<NativeAdDisplay> panelUnder(const Ref<GameObject>& object) {
    return object ? Ref<NativeAdDisplay>(object->getComponentInChildren<NativeAdDisplay>(true))
                  : Ref<NativeAdDisplay>();
}

/// Shows `screen`; false, with a warning naming the field, when it is not set.
inline bool showScreen(const Ref<GameObject>& screen, std::string_view field) {
    if (!screen) {
        logWarning("menu: no screen to show; set MenuHandler." + std::string(field));
        return false;
    }
    screen->setActive(true);
    return true;
}

}  // namespace leap
