#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/world.hpp"

namespace leap {

/// Gives a component type T one live instance. `Instance()` finds the instance in the
/// loaded scenes, or makes a new object named after T carrying one. A second copy
/// destroys its own scene object when it awakes. T derives as `class T : public
/// Singleton<T>` and, if it overrides `awake`, calls `Singleton<T>::awake()` first.
template <class T>
class Singleton : public Component {
public:
    /// The live instance; made on demand, so never null.
    static T& Instance() {
        if (!slot()) {
            slot() = World::current().findObjectOfType<T>();
        }
        if (!slot()) {
            World& world = World::current();
            T& made = world.createObject(typeName()).template addComponent<T>();
            slot() = &made;
        }
        return *slot();
    }

    /// True while an instance is alive, without making one.
    static bool exists() { return static_cast<bool>(slot()); }

    void awake() override {
        if (slot() && slot().get() != this) {
            destroy(gameObject());
            return;
        }
        slot() = static_cast<T*>(this);
    }

protected:
    Singleton() = default;

private:
    static Ref<T>& slot() {
        static Ref<T> instance;
        return instance;
    }

    static std::string typeName() {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 ? demangled.get() : typeid(T).name();
        const std::size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
};

}  // namespace leap
