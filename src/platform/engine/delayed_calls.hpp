#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/pool_allocator.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class Component;
struct TimeState;

/// Method calls that a component asked to run after some game seconds.
class DelayedCalls final {
public:
    void add(const Component& owner, std::string_view label, std::function<void()> call,
             double dueAt);
    /// The same for a method of `owner` itself, kept without wrapping it in a function.
    void add(Component& owner, std::string_view label, void (Component::*method)(), double dueAt);
    void cancel(const Component& owner, std::string_view label);
    void cancelAll(const Component& owner);
    bool has(const Component& owner, std::string_view label) const;
    /// Runs, in the order they were asked for, the calls due by the game time of `time`.
    /// A call made from a running call counts from the running call's due time.
    void runDue(TimeState& time);

private:
    struct Call {
        const Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerToken;
        PooledString label;
        std::function<void()> call;
        double dueAt = 0.0;
        bool cancelled = false;
        // A method of the owner, called in place of `call` when set.
        Component* target = nullptr;
        void (Component::*method)() = nullptr;
    };
    PooledVector<Call> calls_;
};

}  // namespace leap
