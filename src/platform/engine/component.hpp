#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/contact_hooks.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/pool_allocator.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class GameObject;
class Prefab;
class Time;
class Transform;
class World;
class Collider2D;
struct Collision2D;

/// Base of every behaviour that sits on a game object. The world calls the hooks below in
/// the engine's fixed order; a hook is called only while the component is enabled and its
/// object is active in the hierarchy (`awake` and `onDestroy` excepted, see each).
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    /// Called once, when the object is first active (after a template or scene has been
    /// fully built, so references wired by the builder are set). Called even when disabled.
    virtual void awake() {}
    /// Called on every change to enabled-and-active, after `awake`.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Called once before the first `update`.
    virtual void start() {}
    /// Called every frame; `time().deltaTime()` is the scaled frame time in seconds.
    /// The empty defaults of `update`, `lateUpdate` and `fixedUpdate` tell the world that the
    /// class has no such hook, and it stops calling it: an override must never call them.
    virtual void update() { missingHooks_ |= kNoUpdate; }
    /// Called every frame after all `update` calls and due routines.
    virtual void lateUpdate() { missingHooks_ |= kNoLateUpdate; }
    /// Called before each physics step of `time().fixedDeltaTime()` game seconds.
    virtual void fixedUpdate() { missingHooks_ |= kNoFixedUpdate; }
    /// Called when the component or its object is destroyed, if `awake` ran.
    virtual void onDestroy() {}

    /// Physics contact hooks, delivered after each step to the components of the
    /// collider's object and of its rigidbody's object.
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    /// The clock of this component's world.
    Time& time() const;
    const PooledString& name() const;
    bool compareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    /// Enables or disables the component, calling `onEnable`/`onDisable` when that changes
    /// whether it is active. Disabling does not stop its routines.
    void setEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// True from `destroy` of this component (or its object's removal) on.
    bool isDestroying() const { return destroyRequested_; }

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    /// Shorthands on this component's world, in the words the game's components use: see
    /// `World::instantiate`, `World::destroy` and `World::findObjectOfType`.
    GameObject& instantiate(const Prefab& prefab, Vec3 position, float rotation = 0.0f,
                            Transform* parent = nullptr) const;
    void destroy(GameObject& object, float seconds = 0.0f) const;
    void destroy(Component& component, float seconds = 0.0f) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Starting one on an inactive object logs a warning and does nothing.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    /// Calls `call` after `seconds` of game time. `label` names the method, for
    /// `cancelInvoke`, `isInvoking` and the log. The call dies with the component. Asked
    /// from a due delayed call or a routine just resumed from a timed wait, it counts from
    /// when that timer fell due.
    void invoke(std::string_view label, std::function<void()> call, float seconds);
    template <class C>
    void invoke(void (C::*method)(), float seconds, std::string_view label) {
        static_assert(std::is_base_of_v<Component, C>, "invoke: a method of a component");
        invokeMethod(label, static_cast<void (Component::*)()>(method), seconds);
    }
    void cancelInvoke(std::string_view label);
    /// Cancels every delayed call of this component.
    void cancelInvoke();
    bool isInvoking(std::string_view label) const;

    /// Engine bookkeeping; not for game code.
    bool awoken() const { return awoken_; }
    /// The contact hooks this component's type overrides.
    ContactHooks contactHooks() const { return contactHooks_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class HookList;
    friend class World;

    void invokeMethod(std::string_view label, void (Component::*method)(), float seconds);

    static constexpr unsigned kNoUpdate = 1U;
    static constexpr unsigned kNoLateUpdate = 2U;
    static constexpr unsigned kNoFixedUpdate = 4U;

    GameObject* owner_ = nullptr;
    unsigned missingHooks_ = 0;
    // Which of the world's hook lists it is in, and its place in them: the order in which
    // components were added.
    unsigned hookLists_ = 0;
    std::uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    ContactHooks contactHooks_ = ContactHooks::All;
};

}  // namespace leap
