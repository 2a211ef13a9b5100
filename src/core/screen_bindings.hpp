#pragma once

#include <vector>

#include "core/manager_binding.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {
namespace detail {

/// One per interface: its address is the interface's key among the bindings.
template <class Screens>
inline constexpr char kScreensKey = 0;

}  // namespace detail

/// The live components that implement the interfaces a lower folder declares for the
/// screens above it: the run tells its outcomes to the screens, the rewards return to
/// them, the ads show and hide their panels. The lower folder asks for its interface; the
/// screens bind themselves when they become the live instance. Each binding is held
/// weakly, so its end needs no goodbye. Frame-loop thread only.
class ScreenBindings final {
public:
    /// The live component bound as `Screens`, or null when there is none or it is gone.
    template <class Screens>
    Screens* find() const {
        for (const Binding& binding : bindings_) {
            if (binding.key == &detail::kScreensKey<Screens>) {
                return binding.component ? static_cast<Screens*>(binding.target) : nullptr;
            }
        }
        return nullptr;
    }

    /// Answers `find<Screens>` with `component` for as long as it lives; replaces any
    /// earlier one.
    template <class Screens, ManagerComponent<Screens> C>
    void bind(C& component) {
        Screens& screens = component;
        for (Binding& binding : bindings_) {
            if (binding.key == &detail::kScreensKey<Screens>) {
                binding.component = Ref<Component>(static_cast<Component&>(component));
                binding.target = &screens;
                return;
            }
        }
        bindings_.push_back({&detail::kScreensKey<Screens>,
                             Ref<Component>(static_cast<Component&>(component)), &screens});
    }

private:
    struct Binding {
        const void* key = nullptr;
        Ref<Component> component;
        void* target = nullptr;
    };
    std::vector<Binding> bindings_;
};

}  // namespace leap
