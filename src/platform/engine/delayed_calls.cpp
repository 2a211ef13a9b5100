/*
 * Keeps delayed calls in one list, in the order they were requested, and runs those that are due.
 * Cancelling only flags an entry; the entry is erased at the end of a run. Indexes therefore stay
 * valid while running calls add or cancel others.
 */
#include "platform/engine/delayed_calls.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/engine/component.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"

namespace leap {

void DelayedCalls::add(const Component& owner, std::string_view label, std::function<void()> call,
                       double dueAt) {
    // The life token is kept beside the pointer because the owner may be freed before the call
    // falls due.
    calls_.push_back({&owner, owner.lifeToken(), PooledString(label), std::move(call), dueAt});
}

void DelayedCalls::add(Component& owner, std::string_view label, void (Component::*method)(),
                       double dueAt) {
    Call call;
    call.owner = &owner;
    call.ownerToken = owner.lifeToken();
    call.label = label;
    call.dueAt = dueAt;
    // A non-null target makes `runDue` call the method and ignore the empty function.
    call.target = &owner;
    call.method = method;
    calls_.push_back(std::move(call));
}

void DelayedCalls::cancel(const Component& owner, std::string_view label) {
    // Flags every match, since one label can be pending several times.
    for (Call& call : calls_) {
        if (call.owner == &owner && call.label == label) {
            call.cancelled = true;
        }
    }
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (Call& call : calls_) {
        if (call.owner == &owner) {
            call.cancelled = true;
        }
    }
}

bool DelayedCalls::has(const Component& owner, std::string_view label) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.owner == &owner && call.label == label && !call.cancelled;
    });
}

void DelayedCalls::runDue(TimeState& time) {
    const double now = time.time;
    // Calls added while running wait for the next pass, so a call cannot starve the frame.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].dueAt > now) {
            continue;
        }
        // Marked before it runs, so `has` no longer reports it from inside its own call, and a
        // repeat request is a separate entry.
        calls_[i].cancelled = true;
        // The token is checked before the target is touched; a dead owner's entry is dropped
        // without running.
        if (!calls_[i].ownerToken->alive) {
            continue;
        }
        if (isDebugLogged()) {
            logDebug("engine: invoke " + std::string(calls_[i].label));
        }
        // Taken out of the entry first, because the call may add others and reallocate the list
        // under it.
        std::function<void()> call = std::move(calls_[i].call);
        Component* target = calls_[i].target;
        void (Component::*method)() = calls_[i].method;
        // Publishes the due time as the origin for nested requests. A call due at 2.0 but run at
        // 2.03 that asks for 0.5 more seconds gets 2.5, not 2.53. The outer values are put back
        // afterwards.
        const std::optional<double> outerGameDue =
            std::exchange(time.servingGameDue, calls_[i].dueAt);
        const std::optional<double> outerRealDue = std::exchange(time.servingRealDue, std::nullopt);
        if (target != nullptr) {
            (target->*method)();
        } else {
            call();
        }
        time.servingGameDue = outerGameDue;
        time.servingRealDue = outerRealDue;
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

}  // namespace leap
