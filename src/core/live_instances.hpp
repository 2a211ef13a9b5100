#pragma once

#include <typeindex>
#include <unordered_map>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

/// The one live instance of each component type that the game reaches by its type (the
/// run controller, the menus, the managers), for one world. A slot holds a weak handle, so
/// an instance that is destroyed leaves its slot empty. Frame-loop thread of its world.
class LiveInstances final {
public:
    /// The live instance of T; null when there is none.
    template <class T>
    T* find() const {
        const auto it = slots_.find(typeid(T));
        return it != slots_.end() ? static_cast<T*>(it->second.get()) : nullptr;
    }

    /// Makes `candidate` the live instance of T when there is none; true when it is the live
    /// one now, false when another instance of T already is.
    template <class T>
    bool claim(T& candidate) {
        Ref<Component>& slot = slots_[typeid(T)];
        if (slot && slot.get() != &candidate) {
            return false;
        }
        slot = &candidate;
        return true;
    }

    /// Empties T's slot when `instance` holds it.
    template <class T>
    void release(const T& instance) {
        const auto it = slots_.find(typeid(T));
        if (it != slots_.end() && it->second.get() == &instance) {
            slots_.erase(it);
        }
    }

private:
    std::unordered_map<std::type_index, Ref<Component>> slots_;
};

}  // namespace leap
