#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/delayed_calls.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/hook_list.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/routine_scheduler.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world_system.hpp"

namespace leap {

/// Everything that lives in one running game: its objects, time, routines, delayed calls,
/// scenes and subsystems, and the frame loop that drives them. Single-threaded: call it
/// only from the thread that made it; worlds on other threads are independent of it.
class World final {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Creates an empty active object under `parent` (null: at the scene root).
    GameObject& createObject(std::string_view name, Transform* parent = nullptr);
    /// Builds a fresh copy of `prefab` at world `position` and z `rotation` (degrees)
    /// under `parent`. Its components get `awake`/`onEnable` once it is fully built.
    GameObject& instantiate(const Prefab& prefab, Vec3 position, float rotation = 0.0f,
                            Transform* parent = nullptr);
    /// Builds a copy under `parent`, keeping the positions the template gave it.
    GameObject& instantiate(const Prefab& prefab, Transform* parent);

    /// Destroys the object, its children and components at the end of this frame, or
    /// after `seconds` of game time.
    void destroy(GameObject& object, float seconds = 0.0f);
    void destroy(Component& component, float seconds = 0.0f);
    /// Keeps a root object (and its subtree) alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    /// While a construction scope is open, new components wait for `awake` until the
    /// outermost scope closes, so a builder can wire references first.
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction();

    /// Runs one frame of `realSeconds` wall time, in the engine's fixed order.
    void step(float realSeconds);

    /// This world's clock: frame times, game time and the time scale.
    Time& time() { return clock_; }
    const Time& time() const { return clock_; }
    TimeState& timeState() { return timeState_; }
    const TimeState& timeState() const { return timeState_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    SceneManager& scenes() { return scenes_; }
    /// This world's random generator; every draw of its game comes from it.
    Random& random() { return random_; }

    /// Makes the subsystem of kind S as S(World&). Each kind is added once, where the game
    /// (or a test's world) is assembled, before anything asks for it: the frame hooks of the
    /// systems run in the order they were added, and the systems end in the reverse order,
    /// after every object. One added during a frame joins that frame's remaining hooks.
    template <class S>
    S& addSystem() {
        if (lookUpSystem(typeid(S)) != nullptr) {
            failSystem(typeid(S), "was already added to this world");
        }
        auto made = std::make_unique<S>(*this);
        S& result = *made;
        systemKinds_.push_back(&typeid(S));
        systems_.push_back(std::move(made));
        return result;
    }
    /// The subsystem of kind S. Asking for one this world was not given is a programmer
    /// error: the game ends with a message naming the kind.
    template <class S>
    S& system() const {
        WorldSystem* found = lookUpSystem(typeid(S));
        if (found == nullptr) {
            failSystem(typeid(S),
                       "is not one of this world's systems; add it where the world "
                       "is assembled");
        }
        return static_cast<S&>(*found);
    }
    /// The subsystem of kind S, or null when this world has none.
    template <class S>
    S* findSystem() const {
        return static_cast<S*>(lookUpSystem(typeid(S)));
    }

    /// First component of type T on a live object, active ones only unless asked.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->isDestroying() || (!includeInactive && !object->activeInHierarchy())) {
                continue;
            }
            if (T* found = object->getComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    PooledVector<T*> findObjectsOfType(bool includeInactive = false) const {
        PooledVector<T*> found;
        for (const auto& object : objects_) {
            if (object->isDestroying() || (!includeInactive && !object->activeInHierarchy())) {
                continue;
            }
            for (T* match : object->getComponents<T>()) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// Calls `visit(T&)` for each component of type T on live objects, active ones only
    /// unless asked, without building a list.
    template <class T, class Visit>
    void forEachObjectOfType(Visit&& visit, bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->isDestroying() || (!includeInactive && !object->activeInHierarchy())) {
                continue;
            }
            for (const auto& component : object->components()) {
                if (auto* match = dynamic_cast<T*>(component.get())) {
                    visit(*match);
                }
            }
        }
    }
    /// The object at a path of names from a scene root ("Canvas/MainMenu/Play"), active or
    /// not; null when there is none.
    GameObject* findPath(std::string_view path) const;

    const Transform::ChildList& roots() const { return roots_; }
    Transform::ChildList& mutableRoots() { return roots_; }

    /// Grows whenever a transform or an object's layer changes anywhere in this world, so a
    /// system that mirrors them (physics) skips its sync while it stands still.
    std::uint64_t placementChanges() const { return placementChanges_; }

    /// Engine bookkeeping for GameObject and Transform; not for game code.
    void placementChanged() { ++placementChanges_; }
    void addRoot(Transform& transform) { roots_.push_back(&transform); }
    void removeRoot(Transform& transform);
    void attachComponent(Component& component);
    void activeChanged(Component& component, bool active);
    /// Puts a component that is about to be enabled into the lists of the hooks it has, and
    /// takes one that is about to be disabled or destroyed out of them.
    void listHooks(Component& component);
    void unlistHooks(Component& component);
    /// Removes everything destroyed so far, running its hooks.
    void flushDestroyed();

private:
    static constexpr std::size_t kDestroyQueueRoom = 256;

    [[noreturn]] static void failSystem(const std::type_info& kind, const char* problem);
    /// The system of `kind`, or null. A world has a dozen systems and the frame asks for
    /// them often: a scan of their type records, by address first, beats hashing the name.
    WorldSystem* lookUpSystem(const std::type_info& kind) const {
        for (std::size_t i = 0; i < systemKinds_.size(); ++i) {
            if (systemKinds_[i] == &kind) {
                return systems_[i].get();
            }
        }
        // A type can have more than one record (one per shared object that uses it).
        for (std::size_t i = 0; i < systemKinds_.size(); ++i) {
            if (*systemKinds_[i] == kind) {
                return systems_[i].get();
            }
        }
        return nullptr;
    }
    template <class Visit>
    void forEachSystem(Visit&& visit);
    void runStarts();
    /// Calls `hook` on the started, active and enabled components of `list`, and drops
    /// from it those whose class turned out to lack the hook (flag `missing`).
    void runHook(HookList& list, unsigned missing, void (Component::*hook)());
    void forgetDestroyedComponents();
    void destroyNow(GameObject& object);
    void destroyEverything();

    TimeState timeState_;
    Time clock_{timeState_};
    RoutineScheduler routines_{timeState_};
    DelayedCalls delayedCalls_;
    SceneManager scenes_{*this};
    Random random_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    Transform::ChildList roots_;
    std::uint64_t placementChanges_ = 0;
    // Active and enabled components by the hooks they have, in the order they were added.
    HookList awaitingStart_{1U};
    HookList updating_{2U};
    HookList lateUpdating_{4U};
    HookList fixedUpdating_{8U};
    std::uint64_t componentsAdded_ = 0;
    std::vector<Ref<Component>> awaitingAwake_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    // Components taken off their objects by flushDestroyed, freed once no list holds them.
    std::vector<std::unique_ptr<Component>> removedComponents_;
    struct TimedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double dueAt = 0.0;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    // The kind of each system, in the same order.
    std::vector<const std::type_info*> systemKinds_;
    int constructionDepth_ = 0;
};

template <class T>
T* Component::findObjectOfType(bool includeInactive) const {
    return world().findObjectOfType<T>(includeInactive);
}

}  // namespace leap
