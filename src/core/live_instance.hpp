#pragma once

#include "platform/engine/ref.hpp"

namespace leap {

class World;

/// A component's own handle on the live instance of a `Singleton` type T in its world:
/// asked of the world once, then kept while that instance lives. The live instance cannot
/// change while it lives, so a frame hook that reads it every frame sees what
/// `T::Instance` would answer, without the lookup.
template <class T>
class LiveInstance final {
public:
    /// The live instance of T in `world`, made on demand as `T::Instance` makes it.
    T& get(World& world) {
        if (!live_) {
            live_ = &T::Instance(world);
        }
        return *live_;
    }

private:
    Ref<T> live_;
};

}  // namespace leap
