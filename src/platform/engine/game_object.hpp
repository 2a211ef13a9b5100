#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/pool_allocator.hpp"
#include "platform/engine/transform.hpp"

namespace leap {

namespace detail {

/// One per component type: its address is the type's key in the lookup cache.
template <class T>
inline constexpr char kComponentKey = 0;

}  // namespace detail

/// A scene object: a name, a tag, a physics layer, an active flag, a transform and its
/// components. Objects are owned by their world; create them with `World::createObject`
/// or `instantiate`, remove them with `destroy`.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string_view name);
    ~GameObject() override;

    /// The name, kept in pooled memory: objects cloned over and over leave the heap alone.
    const PooledString& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0–31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// False when this object or any ancestor is inactive.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object. Components whose active state changes get `awake` (the
    /// first time), `onEnable` or `onDisable`; hiding ends the routines of the subtree.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    /// Index of the scene the object belongs to; -1 when it survives scene loads.
    int sceneIndex() const { return sceneIndex_; }
    /// True from `destroy` until the end of the frame, when it is removed.
    bool isDestroying() const { return destroyRequested_; }

    /// Adds a component constructed from `args`. On an active object outside template or
    /// scene building, `awake` and `onEnable` run before this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "addComponent: T must be a Component");
        static_assert(alignof(T) <= SmallObjectPool::kGranule, "addComponent: over-aligned");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        added.contactHooks_ = contactHooksOf<T>();
        attach(std::move(component));
        return added;
    }

    /// The first component of type T (or derived from it) not being destroyed, or null.
    /// Answers are remembered until the object's components change, so asking every frame
    /// costs a few comparisons, not a search.
    template <class T>
    T* getComponent() const {
        const void* key = &detail::kComponentKey<T>;
        for (const Lookup& lookup : lookups_) {
            if (lookup.key == key) {
                return static_cast<T*>(lookup.found);
            }
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get());
                match != nullptr && !component->destroyRequested_) {
                found = match;
                break;
            }
        }
        remember(key, found);
        return found;
    }
    template <class T>
    PooledVector<T*> getComponents() const {
        PooledVector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// Depth-first over this object and its descendants; inactive ones are skipped unless
    /// `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = getComponent<T>()) {
            return found;
        }
        for (Transform* child : transform_->children()) {
            if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    PooledVector<T*> getComponentsInChildren(bool includeInactive = false) const {
        PooledVector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* getComponentInParent() const {
        for (Transform* t = transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().getComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    using ComponentList = PooledVector<std::unique_ptr<Component>>;
    const ComponentList& components() const { return components_; }

    /// The path of names from the scene root, joined by '/'.
    std::string path() const;

    /// Engine bookkeeping: drops the remembered lookups after a component came or is going.
    void forgetLookups() const { lookups_ = {}; }

private:
    friend class World;
    friend class Transform;

    /// A remembered answer of getComponent: the type's key and the component found (null
    /// when there is none), as the T* the caller asked for.
    struct Lookup {
        const void* key = nullptr;
        void* found = nullptr;
    };
    static constexpr std::size_t kRememberedLookups = 6;

    void remember(const void* key, void* found) const {
        lookups_[nextLookup_] = {key, found};
        nextLookup_ = static_cast<std::uint8_t>((nextLookup_ + 1) % kRememberedLookups);
    }

    template <class T>
    void collectInChildren(PooledVector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* match : getComponents<T>()) {
            found.push_back(match);
        }
        for (Transform* child : transform_->children()) {
            child->gameObject().collectInChildren(found, includeInactive);
        }
    }
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();

    World* world_;
    PooledString name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool removed_ = false;
    int sceneIndex_ = 0;
    Transform* transform_ = nullptr;
    ComponentList components_;
    mutable std::array<Lookup, kRememberedLookups> lookups_{};
    mutable std::uint8_t nextLookup_ = 0;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}

}  // namespace leap
