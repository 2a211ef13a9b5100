/*
 * Runs the life of a game world, from building objects through the frame loop to tearing them
 * down. A component gets `awake`, is put into the hook lists, gets `onEnable`, and later gets
 * `start` from the frame loop before its first update. `step` drives these lists, the routines,
 * the delayed calls and the systems in a fixed order. Destroying only marks and queues;
 * `flushDestroyed` runs the closing hooks and frees the memory near the frame's end. Hooks can
 * create, disable or destroy things at many points, so loops go by index and flags are checked
 * again after hooks.
 */
#include "platform/engine/world.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

namespace leap {

World::World() {
    // Room for what a level's end destroys at once, so destroying takes nothing from the heap.
    destroyQueue_.reserve(kDestroyQueueRoom);
    componentDestroyQueue_.reserve(kDestroyQueueRoom);
}

World::~World() {
    // Objects go before the systems, so their `onDisable` and `onDestroy` hooks can still ask for
    // a system.
    destroyEverything();
    // Later systems may use earlier ones while they shut down: end them newest first, and
    // let none find a system that is already gone.
    while (!systems_.empty()) {
        std::unique_ptr<WorldSystem> last = std::move(systems_.back());
        systems_.pop_back();
        // Both lists share one index, so they must shrink together or `lookUpSystem` would pair a
        // kind with the wrong system.
        systemKinds_.pop_back();
        last.reset();
    }
}

void World::failSystem(const std::type_info& kind, const char* problem) {
    int status = 0;
    // `__cxa_demangle` returns a buffer from malloc, hence `std::free`; on failure the status is
    // not 0 and the raw type name is logged instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status), &std::free);
    logError(std::string("engine: the system ") + (status == 0 ? demangled.get() : kind.name()) +
             " " + problem);
    std::abort();
}

GameObject& World::createObject(std::string_view name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, name);
    GameObject& created = *object;
    objects_.push_back(std::move(object));
    created.sceneIndex_ = scenes_.buildingSceneIndex();
    if (parent != nullptr) {
        created.transform().setParent(parent, false);
    }
    return created;
}

GameObject& World::instantiate(const Prefab& prefab, Vec3 position, float rotation,
                               Transform* parent) {
    // The scope stays open until the pose is set, so `awake` already sees the copy under its
    // parent and in its final place.
    beginConstruction();
    GameObject& built = prefab.build(*this);
    if (parent != nullptr) {
        built.transform().setParent(parent, false);
    }
    // Position and rotation are world values, so they are set after parenting; the other way
    // round, the parent's own pose would be added on top.
    built.transform().setPosition(position);
    built.transform().setRotation(rotation);
    endConstruction();
    return built;
}

GameObject& World::instantiate(const Prefab& prefab, Transform* parent) {
    beginConstruction();
    GameObject& built = prefab.build(*this);
    if (parent != nullptr) {
        built.transform().setParent(parent, false);
    }
    endConstruction();
    return built;
}

void World::endConstruction() {
    assert(constructionDepth_ > 0);
    // Scopes nest: a prefab built inside an open scope takes the depth from 2 to 1 and returns
    // here, and the outer close, reaching 0, wakes the components of both.
    if (--constructionDepth_ > 0) {
        return;
    }
    // Awake hooks may build more objects; those are appended and handled in this loop.
    for (std::size_t i = 0; i < awaitingAwake_.size(); ++i) {
        // The handle gives null if the component is gone by now. One on an inactive object is
        // skipped too, and gets its `awake` from `activeChanged` when the object is activated.
        Component* component = awaitingAwake_[i].get();
        if (component == nullptr || component->awoken_ || component->destroyRequested_ ||
            !component->gameObject().activeInHierarchy()) {
            continue;
        }
        // Set before the hook runs: if `awake` instantiates a prefab, the nested `endConstruction`
        // walks this same list and must not wake this component again.
        component->awoken_ = true;
        component->awake();
        // `awake` may have disabled the component, deactivated its object or requested its
        // destruction, so all three are checked afresh.
        if (component->enabled_ && component->gameObject().activeInHierarchy() &&
            !component->destroyRequested_) {
            // Listing comes before `onEnable`, so a component that destroys itself in that hook is
            // taken out again; listed afterwards, it would be put back.
            listHooks(*component);
            component->onEnable();
        }
    }
    awaitingAwake_.clear();
}

void World::attachComponent(Component& component) {
    // Numbers rise from 1 in the order of attaching, whether or not the component can wake yet.
    component.order_ = ++componentsAdded_;
    if (constructionDepth_ > 0) {
        awaitingAwake_.emplace_back(&component);
        return;
    }
    if (component.gameObject().activeInHierarchy()) {
        component.awoken_ = true;
        component.awake();
        if (component.enabled_ && !component.destroyRequested_) {
            listHooks(component);
            component.onEnable();
        }
    }
}

void World::activeChanged(Component& component, bool active) {
    if (component.destroyRequested_) {
        return;
    }
    if (!active) {
        // Unlisting is done even for a component that never woke or is disabled; only the
        // `onDisable` call depends on those flags.
        unlistHooks(component);
        if (component.awoken_ && component.enabled_) {
            component.onDisable();
        }
        // Runs after `onDisable`, so routines started in that hook end as well. Delayed calls are
        // not cancelled here, only on destruction.
        routines_.stopAll(component);
        return;
    }
    if (!component.awoken_) {
        if (constructionDepth_ > 0) {
            // A component may end up in this queue twice, once when attached and once here; the
            // `awoken_` check in `endConstruction` skips the second entry.
            awaitingAwake_.emplace_back(&component);
            return;
        }
        component.awoken_ = true;
        component.awake();
    }
    if (component.enabled_ && component.gameObject().activeInHierarchy()) {
        listHooks(component);
        component.onEnable();
    }
}

void World::listHooks(Component& component) {
    // A component enabled again after its `start` has run is not queued for it a second time.
    if (!component.started_) {
        awaitingStart_.add(component);
    }
    // A set bit means the hook is known to be missing. Until `runHook` has learned that, the
    // component is listed and called like any other.
    if ((component.missingHooks_ & Component::kNoUpdate) == 0) {
        updating_.add(component);
    }
    if ((component.missingHooks_ & Component::kNoLateUpdate) == 0) {
        lateUpdating_.add(component);
    }
    if ((component.missingHooks_ & Component::kNoFixedUpdate) == 0) {
        fixedUpdating_.add(component);
    }
}

void World::unlistHooks(Component& component) {
    for (HookList* list : {&awaitingStart_, &updating_, &lateUpdating_, &fixedUpdating_}) {
        list->remove(component);
    }
}

void World::removeRoot(Transform& transform) {
    std::erase(roots_, &transform);
}

void World::destroy(GameObject& object, float seconds) {
    if (seconds > 0.0f) {
        // Counting from the due time being served avoids drift: if a timer due at 2.00 is served
        // at 2.01, a destroy after 0.5 seconds falls due at 2.50, not 2.51.
        timedDestroys_.push_back({&object, nullptr, timeState_.gameTimerOrigin() + seconds});
        return;
    }
    if (object.destroyRequested_) {
        return;
    }
    // The flag makes repeated requests harmless; the object itself stays in memory until
    // `flushDestroyed`.
    object.destroyRequested_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component, float seconds) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        logWarning("engine: a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    if (seconds > 0.0f) {
        timedDestroys_.push_back({nullptr, &component, timeState_.gameTimerOrigin() + seconds});
        return;
    }
    if (!component.destroyRequested_) {
        component.destroyRequested_ = true;
        // The component leaves the hook lists at once, while its `onDisable` and `onDestroy` wait
        // for the flush.
        unlistHooks(component);
        component.gameObject().forgetLookups();
        componentDestroyQueue_.emplace_back(&component);
    }
}

void World::dontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent() != nullptr) {
        logWarning("engine: dontDestroyOnLoad only works on root objects: " + object.name());
        return;
    }
    std::vector<Transform*> pending{&object.transform()};
    while (!pending.empty()) {
        Transform* next = pending.back();
        pending.pop_back();
        // Each object carries its own scene index, so the whole subtree is marked, not just the
        // root.
        next->gameObject().sceneIndex_ = -1;
        pending.insert(pending.end(), next->children().begin(), next->children().end());
    }
}

GameObject* World::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "Canvas/MainMenu/Play" splits into the root name "Canvas" and the rest "MainMenu/Play".
    // Without a slash, `substr` takes the whole path as the root name.
    const std::string_view head = path.substr(0, slash);
    for (Transform* root : roots_) {
        if (root->gameObject().name() != head || root->gameObject().isDestroying()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return &root->gameObject();
        }
        // Root names may repeat: if this root lacks the rest of the path, the search goes on with
        // the next one.
        if (Transform* found = root->find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

template <class Visit>
void World::forEachSystem(Visit&& visit) {
    // A hook may add a system: walk by index, and let the new one join this very pass.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        // The reference is to the system, not to its slot in the vector, so it stays valid when a
        // hook adds a system and the vector grows.
        visit(*systems_[i]);
    }
}

void World::runStarts() {
    awaitingStart_.forEach([this](Component& component) {
        if (component.awoken_ && !component.started_ && !component.destroyRequested_ &&
            component.isActiveAndEnabled()) {
            // Unlisted and flagged before the call, so a component that is disabled and enabled
            // again within `start` is not queued to start twice.
            awaitingStart_.remove(component);
            component.started_ = true;
            component.start();
        }
    });
}

void World::runHook(HookList& list, unsigned missing, void (Component::*hook)()) {
    list.forEach([&list, missing, hook](Component& component) {
        if (component.started_ && !component.destroyRequested_ && component.isActiveAndEnabled()) {
            (component.*hook)();
            // Checked after the call, because the call is what reveals a missing hook; such a
            // component costs one empty call and then leaves the list.
            if ((component.missingHooks_ & missing) != 0) {
                list.remove(component);
            }
        }
    });
}

void World::step(float realSeconds) {
    // A stall of 0.5 s counts as 1/3 s, and a negative time as 0. The cap comes before scaling, so
    // at scale 2 the game can advance 2/3 s in a frame.
    timeState_.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, Time::kMaxFrameSeconds);
    timeState_.deltaTime = timeState_.unscaledDeltaTime * timeState_.timeScale;
    timeState_.time += timeState_.deltaTime;
    timeState_.unscaledTime += timeState_.unscaledDeltaTime;
    ++timeState_.frameCount;

    forEachSystem([&](WorldSystem& system) { system.beginFrame(); });
    runStarts();

    for (std::size_t i = 0; i < timedDestroys_.size(); ++i) {
        if (timedDestroys_[i].dueAt <= timeState_.time) {
            if (GameObject* object = timedDestroys_[i].object.get()) {
                destroy(*object);
            } else if (Component* component = timedDestroys_[i].component.get()) {
                destroy(*component);
            }
            // Real due times are above 0, so -1 marks an entry as served for the sweep below, also
            // when its target was already gone.
            timedDestroys_[i].dueAt = -1.0;
        }
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& entry) { return entry.dueAt < 0.0; });

    timeState_.fixedAccumulator += timeState_.deltaTime;
    constexpr double kStepTolerance = 1e-9;
    // A frame of 0.05 s runs two steps and carries 0.01 s over to the next frame. The tolerance
    // lets a step run when rounding leaves the sum just short of it.
    while (timeState_.fixedAccumulator + kStepTolerance >= Time::kFixedStepSeconds) {
        timeState_.fixedAccumulator -= Time::kFixedStepSeconds;
        timeState_.inFixedStep = true;
        runHook(fixedUpdating_, Component::kNoFixedUpdate, &Component::fixedUpdate);
        forEachSystem([&](WorldSystem& system) { system.physicsStep(Time::kFixedStepSeconds); });
        ++timeState_.fixedStepCount;
        // Cleared before the routines resume, so `deltaTime()` gives them the frame's length, not
        // the step's.
        timeState_.inFixedStep = false;
        routines_.resume(RoutineScheduler::Phase::AfterFixedStep);
    }
    // Components that became active during the fixed steps start here, in time for this frame's
    // `update`; those enabled later wait for the next frame.
    runStarts();

    runHook(updating_, Component::kNoUpdate, &Component::update);
    routines_.resume(RoutineScheduler::Phase::AfterUpdate);
    delayedCalls_.runDue(timeState_);
    // Comes after routines and delayed calls, so it sees what they changed and can still adjust it
    // before rendering.
    runHook(lateUpdating_, Component::kNoLateUpdate, &Component::lateUpdate);
    forEachSystem([&](WorldSystem& system) { system.render(); });
    routines_.resume(RoutineScheduler::Phase::EndOfFrame);
    forEachSystem([&](WorldSystem& system) { system.endFrame(); });
    flushDestroyed();
    scenes_.endFrame();
}

void World::destroyNow(GameObject& object) {
    // Children go first, so a parent's onDestroy still finds itself whole but its
    // children already finished. Each child leaves the list as it goes; only those there
    // now are taken.
    const Transform::ChildList& children = object.transform().children();
    // The count bounds the loop if hooks add children; the empty check ends it early if a hook
    // moved the remaining children elsewhere.
    for (std::size_t count = children.size(); count > 0 && !children.empty(); --count) {
        destroyNow(children.front()->gameObject());
    }
    object.destroyRequested_ = true;
    // A queued child whose parent was destroyed first is skipped by `flushDestroyed` because of
    // this flag.
    object.removed_ = true;
    object.forgetLookups();
    for (const auto& component : object.components_) {
        unlistHooks(*component);
        // On an inactive object `onDisable` has already run through `activeChanged`, so it is not
        // called again.
        if (component->awoken_ && component->enabled_ && object.activeInHierarchy()) {
            component->onDisable();
        }
        if (component->awoken_) {
            component->onDestroy();
        }
        component->destroyRequested_ = true;
        // Stopped after the hooks, so anything `onDisable` or `onDestroy` started for this
        // component ends too.
        routines_.stopAll(*component);
        delayedCalls_.cancelAll(*component);
    }
    // Detaching comes last: the hooks and active checks above still see the object in its place,
    // and the parent's loop then finds the next child at the front.
    object.transform().detachFromParent();
}

void World::flushDestroyed() {
    // onDestroy hooks may destroy more; those join the queues and are removed in a later
    // pass. The queues are emptied only at the end, so their storage is kept for next time.
    std::size_t componentsDone = 0;
    std::size_t objectsDone = 0;
    while (componentsDone < componentDestroyQueue_.size() || objectsDone < destroyQueue_.size()) {
        // The size is fixed per pass, so components queued by these hooks wait until this pass's
        // objects are done. Indexes stay valid when the queue grows.
        const std::size_t componentsInPass = componentDestroyQueue_.size();
        for (; componentsDone < componentsInPass; ++componentsDone) {
            Component* component = componentDestroyQueue_[componentsDone].get();
            if (component == nullptr) {
                continue;
            }
            GameObject& owner = component->gameObject();
            unlistHooks(*component);
            if (component->awoken_ && component->enabled_ && owner.activeInHierarchy()) {
                component->onDisable();
            }
            if (component->awoken_) {
                component->onDestroy();
            }
            routines_.stopAll(*component);
            delayedCalls_.cancelAll(*component);
            // Handles fail from now on; the component is freed once no list holds it.
            component->endLife();
            const auto owned = std::find_if(
                owner.components_.begin(), owner.components_.end(),
                [component](const auto& candidate) { return candidate.get() == component; });
            if (owned == owner.components_.end()) {
                continue;
            }
            // Ownership moves aside instead of ending here, because hook lists may still point to
            // the component.
            removedComponents_.push_back(std::move(*owned));
            owner.components_.erase(owned);
            owner.forgetLookups();
        }
        const std::size_t objectsInPass = destroyQueue_.size();
        bool removedAny = false;
        for (; objectsDone < objectsInPass; ++objectsDone) {
            if (GameObject* object = destroyQueue_[objectsDone].get();
                object != nullptr && !object->removed_) {
                destroyNow(*object);
                removedAny = true;
            }
        }
        if (!removedAny && removedComponents_.empty()) {
            continue;
        }
        // The lists must drop their pointers before the next lines free the components and
        // objects.
        forgetDestroyedComponents();
        removedComponents_.clear();
        if (removedAny) {
            std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) {
                return object->removed_;
            });
        }
    }
    componentDestroyQueue_.clear();
    destroyQueue_.clear();
}

void World::forgetDestroyedComponents() {
    for (HookList* list : {&awaitingStart_, &updating_, &lateUpdating_, &fixedUpdating_}) {
        list->forgetDestroyed();
    }
}

void World::destroyEverything() {
    // All roots are taken whatever their scene index, so objects kept across scene loads end here
    // as well; `destroyNow` reaches their children.
    const Transform::ChildList roots = roots_;
    for (Transform* root : roots) {
        destroy(root->gameObject());
    }
    flushDestroyed();
}

}  // namespace leap
