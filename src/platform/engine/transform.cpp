/*
 * Keeps each transform's pose relative to its parent and works out world values on demand by
 * walking up the parents, so moving a parent touches no child. Setters for world values convert
 * into the parent's space and end in the local setters, which report through changed(). A
 * transform is listed either among its parent's children or among the world's roots, and setParent
 * moves it between these lists. Version counters and layout marks tell caches and layout passes
 * what has changed.
 */
#include "platform/engine/transform.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void Transform::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    changed();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    changed();
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    changed();
}

// Scales, then turns, then moves, and passes the result up. With scale 2, rotation 90 and position
// (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    const Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    const Vec2 turned = rotated(scaled, localRotation_);
    const Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y,
                        local.z * localScale_.z + localPosition_.z};
    return parent_ != nullptr ? parent_->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Undoes the steps of transformPoint in reverse, starting from the topmost ancestor.
    const Vec3 inParent = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
    const Vec2 offset{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    const Vec2 unturned = rotated(offset, -localRotation_);
    // An axis scaled to zero has lost its coordinate, so 0 is returned for it instead of dividing
    // by zero.
    auto safeDivide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {safeDivide(unturned.x, localScale_.x), safeDivide(unturned.y, localScale_.y),
            safeDivide(inParent.z - localPosition_.z, localScale_.z)};
}

Vec3 Transform::position() const {
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent_ != nullptr ? parent_->inverseTransformPoint(position) : position);
}

float Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float degrees) {
    setLocalRotation(parent_ != nullptr ? degrees - parent_->rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    const Vec3 up = parent_->lossyScale();
    return {up.x * localScale_.x, up.y * localScale_.y, up.z * localScale_.z};
}

void Transform::detachFromParent() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        world().removeRoot(*this);
    }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // isChildOf also accepts the transform itself, so this refuses both itself and its descendants
    // as parent; either would make the upward walks endless.
    if (parent != nullptr && parent->isChildOf(*this)) {
        logWarning("engine: setParent would make a transform its own ancestor; ignored");
        return;
    }
    // Read before detaching, while the old ancestors still determine the world pose.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_ != nullptr) {
        parent_->markLayoutDirty();
    }
    detachFromParent();
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    } else {
        world().addRoot(*this);
    }
    if (worldPositionStays) {
        const Vec3 parentScale = parent != nullptr ? parent->lossyScale() : Vec3{1, 1, 1};
        // Under a parent scale of 4, a world scale of 2 becomes 0.5 locally. A zero parent scale
        // cannot be undone, so the world value is kept as the local one.
        auto safeDivide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        localScale_ = {safeDivide(worldScale.x, parentScale.x),
                       safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
        setRotation(worldRotation);
        setPosition(worldPosition);
    }
    gameObject().refreshActiveInHierarchy();
    changed();
    hierarchyChanged();
    markLayoutDirty();
    if (parent != nullptr) {
        parent->markLayoutDirty();
    }
}

void Transform::changed() {
    ++version_;
    world().placementChanged();
}

// Descends to the whole subtree, because the chain of ancestors has changed for each transform in
// it. changed() in contrast counts only for the transform itself.
void Transform::hierarchyChanged() {
    ++hierarchyVersion_;
    for (Transform* child : children_) {
        child->hierarchyChanged();
    }
}

void Transform::markLayoutDirty() {
    layoutDirty_ = true;
    // Stops at the first ancestor already marked, relying on those above it being marked too.
    // Clearing marks from the top down keeps that true.
    for (Transform* up = parent_; up != nullptr && !up->leadsToLayoutDirty_; up = up->parent_) {
        up->leadsToLayoutDirty_ = true;
    }
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) {
        logWarning("engine: getChild index out of range");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // Siblings may share a name: if the rest of the path is not below this one, the search
            // goes on with the next.
            if (Transform* found = child->find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    const ChildList& siblings = parent_ != nullptr ? parent_->children_ : world().roots();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    ChildList& siblings = parent_ != nullptr ? parent_->children_ : world().mutableRoots();
    std::erase(siblings, this);
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Negative
    // values go to the front, large ones to the end.
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    if (parent_ != nullptr) {
        parent_->markLayoutDirty();
    }
}

void Transform::setAsLastSibling() {
    // Relies on setSiblingIndex cutting an index beyond the end to the list's size.
    setSiblingIndex(1 << 30);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace leap
