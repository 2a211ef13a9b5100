#pragma once

#include <string_view>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/text.hpp"

// Small checked steps the run's and the menus' components share: a reference set in the
// scene may be empty, so each step skips an empty handle instead of dereferencing it.
namespace leap {

/// Shows or hides `object`; nothing when it is not set.
inline void setActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

/// The object a component sits on, or an empty handle.
template <class T>
Ref<GameObject> objectOf(const Ref<T>& component) {
    return component ? Ref<GameObject>(component->gameObject()) : Ref<GameObject>();
}

/// True while `object` is set and shown in the hierarchy.
inline bool isShowing(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

/// Sets the text of `label`; nothing when it is not set.
inline void setText(const Ref<Text>& label, std::string_view text) {
    if (label) {
        label->setText(text);
    }
}

}  // namespace leap
