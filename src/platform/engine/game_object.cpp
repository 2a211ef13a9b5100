/*
 * Builds scene objects, attaches components and spreads activity changes down the hierarchy. Each
 * object caches whether it is active in the hierarchy, computed from its own flag and its parent's
 * cached one. A change therefore has to reach parents before children, and the world is told about
 * each affected component along the way.
 */
#include "platform/engine/game_object.hpp"

#include "platform/engine/world.hpp"

namespace leap {

GameObject::GameObject(World& world, std::string_view name) : world_(&world), name_(name) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->owner_ = this;
    // The transform bypasses `attach`, so it is marked awoken here and gets no `awake`.
    transform_->awoken_ = true;
    transform_->contactHooks_ = contactHooksOf<Transform>();
    components_.push_back(std::move(transform));
    world.addRoot(*transform_);
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        logWarning("engine: layer must be 0-31, got " + std::to_string(layer));
        return;
    }
    if (layer != layer_) {
        layer_ = layer;
        world_->placementChanged();
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the walk, as descendants depend only on this value. Activating a
    // child under an inactive parent stops here.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // While inactive it was left out of layout passes.
    if (now) {
        transform_->markLayoutDirty();
    }
    // Hooks may add components; walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() != transform_) {
            world_->activeChanged(*components_[i], now);
        }
    }
    // A copy, because hooks run further down may reparent objects and alter the live list.
    const Transform::ChildList children = transform_->children();
    for (Transform* child : children) {
        child->gameObject().refreshActiveInHierarchy();
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    // Must precede the world's call: `awake` may look up the new type, and a remembered null would
    // hide it.
    forgetLookups();
    world_->attachComponent(added);
}

std::string GameObject::path() const {
    std::string result(name_);
    // Grows from the leaf upward: "B" becomes "/B", then "A/B".
    for (const Transform* t = transform_->parent(); t != nullptr; t = t->parent()) {
        result.insert(0, 1, '/');
        result.insert(0, std::string_view(t->gameObject().name()));
    }
    return result;
}

}  // namespace leap
