#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {
namespace detail {

/// One per component type: its address is the type's key among the live instances.
template <class T>
inline constexpr char kInstanceKey = 0;

}  // namespace detail

/// The one live instance of each component type that the game reaches by its type (the
/// run controller, the menus, the managers), for one world. A slot holds a weak handle, so
/// an instance that is destroyed leaves its slot empty. Frame-loop thread of its world.
class LiveInstances final {
public:
    /// The live instance of T; null when there is none.
    template <class T>
    T* find() const {
        const Slot* slot = slotOf(&detail::kInstanceKey<T>);
        return slot != nullptr ? static_cast<T*>(slot->instance.get()) : nullptr;
    }

    /// Makes `candidate` the live instance of T when there is none; true when it is the live
    /// one now, false when another instance of T already is.
    template <class T>
    bool claim(T& candidate) {
        Slot* slot = slotOf(&detail::kInstanceKey<T>);
        if (slot == nullptr) {
            slots_.push_back({&detail::kInstanceKey<T>, Ref<Component>(&candidate)});
            return true;
        }
        if (slot->instance && slot->instance.get() != &candidate) {
            return false;
        }
        slot->instance = &candidate;
        return true;
    }

    /// Empties T's slot when `instance` holds it.
    template <class T>
    void release(const T& instance) {
        Slot* slot = slotOf(&detail::kInstanceKey<T>);
        if (slot != nullptr && slot->instance.get() == &instance) {
            slot->instance.reset();
        }
    }

private:
    struct Slot {
        const void* key = nullptr;
        Ref<Component> instance;
    };

    // A handful of types: a scan of their keys beats hashing a type's name.
    const Slot* slotOf(const void* key) const {
        for (const Slot& slot : slots_) {
            if (slot.key == key) {
                return &slot;
            }
        }
        return nullptr;
    }
    Slot* slotOf(const void* key) {
        return const_cast<Slot*>(static_cast<const LiveInstances&>(*this).slotOf(key));
    }

    std::vector<Slot> slots_;
};

}  // namespace leap
