/*
 * Forwards a component's requests to its owning object and, through it, to the world, which keeps
 * the routines, delayed calls and hook lists. The component itself stores just its flags, so
 * nearly every call here dereferences `owner_` and needs the component to be attached first.
 */
#include "platform/engine/component.hpp"

#include "platform/engine/world.hpp"

namespace leap {

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
Time& Component::time() const {
    return owner_->world().time();
}
GameObject& Component::instantiate(const Prefab& prefab, Vec3 position, float rotation,
                                   Transform* parent) const {
    return world().instantiate(prefab, position, rotation, parent);
}
void Component::destroy(GameObject& object, float seconds) const {
    world().destroy(object, seconds);
}
void Component::destroy(Component& component, float seconds) const {
    world().destroy(component, seconds);
}
const PooledString& Component::name() const {
    return owner_->name();
}
bool Component::compareTag(std::string_view tag) const {
    return owner_->compareTag(tag);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before `awake`, on an inactive object or during destruction only the flag changes, with no
    // hook called.
    if (!awoken_ || !owner_->activeInHierarchy() || destroyRequested_) {
        return;
    }
    if (enabled) {
        // Listing comes before `onEnable`, so if that hook disables the component again, the
        // nested unlisting happens last and agrees with `enabled_`.
        world().listHooks(*this);
        onEnable();
    } else {
        world().unlistHooks(*this);
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    // Only the object's activity counts: a disabled component on an active object can still start
    // routines.
    if (!owner_->activeInHierarchy()) {
        logWarning("engine: routine not started because '" + name() + "' is inactive");
        return {};
    }
    return world().routines().start(*this, routine.release());
}

void Component::stopRoutine(RoutineHandle handle) {
    world().routines().stop(handle);
}

void Component::stopAllRoutines() {
    world().routines().stopAll(*this);
}

void Component::invoke(std::string_view label, std::function<void()> call, float seconds) {
    World& w = world();
    // A call due at 10.0 but run at 10.02 that asks for 0.5 more is due at 10.5, so repeats don't
    // drift.
    w.delayedCalls().add(*this, label, std::move(call), w.timeState().gameTimerOrigin() + seconds);
}

// `method` was cast from a derived class checked only to be a `Component`, so it must belong to
// this object's actual type.
void Component::invokeMethod(std::string_view label, void (Component::*method)(), float seconds) {
    World& w = world();
    w.delayedCalls().add(*this, label, method, w.timeState().gameTimerOrigin() + seconds);
}

void Component::cancelInvoke(std::string_view label) {
    world().delayedCalls().cancel(*this, label);
}

void Component::cancelInvoke() {
    world().delayedCalls().cancelAll(*this);
}

bool Component::isInvoking(std::string_view label) const {
    return owner_->world().delayedCalls().has(*this, label);
}

}  // namespace leap
