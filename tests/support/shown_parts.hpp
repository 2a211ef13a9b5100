#pragma once

#include <functional>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace leap::test {

/// Calls `visit` with every component T below `object` (not on it) whose object is shown,
/// parents before their children.
template <class T>
void forEachShown(const Transform& object, const std::function<void(const T&)>& visit) {
    for (const Transform* child : object.children()) {
        if (!child->gameObject().activeInHierarchy()) {
            continue;
        }
        if (const T* part = child->gameObject().getComponent<T>()) {
            visit(*part);
        }
        forEachShown(*child, visit);
    }
}

}  // namespace leap::test
