#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

/// A component type that implements the manager interface `Manager`.
template <class C, class Manager>
concept ManagerComponent = std::derived_from<C, Component> && std::derived_from<C, Manager>;

/// How the services hold one of the game's managers: the live component that implements
/// it, held weakly so that its end needs no goodbye; or an object the services share; or,
/// when there is neither, the offline answer made with the binding.
template <class Manager>
class ManagerBinding final {
public:
    explicit ManagerBinding(std::unique_ptr<Manager> offline) : offline_(std::move(offline)) {}

    /// The bound component while it lives, else the shared object, else the offline answer.
    Manager& get() const {
        if (component_) {
            return *bound_;
        }
        return shared_ ? *shared_ : *offline_;
    }

    /// Answers with `manager` for as long as the component lives; replaces any earlier one.
    template <ManagerComponent<Manager> C>
    void bind(C& manager) {
        component_ = Ref<Component>(static_cast<Component&>(manager));
        bound_ = &manager;
        shared_.reset();
    }
    /// Answers with `manager`; null returns to the offline answer.
    void share(std::shared_ptr<Manager> manager) {
        component_.reset();
        bound_ = nullptr;
        shared_ = std::move(manager);
    }

private:
    std::unique_ptr<Manager> offline_;
    Ref<Component> component_;
    Manager* bound_ = nullptr;
    std::shared_ptr<Manager> shared_;
};

}  // namespace leap
