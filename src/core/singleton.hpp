#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/services.hpp"
#include "platform/engine/world.hpp"

namespace leap {

/// Gives a component type T one live instance per world, kept in the world's
/// `Services::instances`. `Instance(world)` finds the instance in the world's loaded
/// scenes, or makes a new object named after T carrying one. A second copy destroys its
/// own scene object when it awakes. T derives as `class T : public Singleton<T>` and, if it
/// overrides `awake`, calls `Singleton<T>::awake()` first.
template <class T>
class Singleton : public Component {
public:
    /// The live instance of `world`; made on demand, so never null.
    static T& Instance(World& world) {
        LiveInstances& instances = world.system<Services>().instances();
        if (T* live = instances.find<T>()) {
            return *live;
        }
        T* found = world.findObjectOfType<T>();
        if (found == nullptr) {
            found = &world.createObject(typeName()).template addComponent<T>();
        }
        instances.claim<T>(*found);
        return *found;
    }

    /// True while `world` has a live instance, without making one.
    static bool exists(World& world) {
        return world.system<Services>().instances().find<T>() != nullptr;
    }

    void awake() override {
        if (!world().template system<Services>().instances().template claim<T>(
                static_cast<T&>(*this))) {
            world().destroy(gameObject());
        }
    }

protected:
    Singleton() = default;

private:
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
