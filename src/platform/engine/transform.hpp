#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/pool_allocator.hpp"

namespace leap {

/// Position, z rotation (degrees, counter-clockwise) and scale of a game object, relative
/// to its parent, and the ordered list of its children. Child order is draw order in the UI.
class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);

    /// World position; setting it keeps the parent and adjusts the local position.
    Vec3 position() const;
    void setPosition(Vec3 position);
    /// World z rotation in degrees.
    float rotation() const;
    void setRotation(float degrees);
    /// World scale, the product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    void translate(Vec3 delta) { setPosition(position() + delta); }

    /// Maps a point from this transform's local space to world space and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Moves under `parent` (null: to the scene root), at the end of its child list. With
    /// `worldPositionStays` the world position, rotation and scale are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    using ChildList = PooledVector<Transform*>;
    const ChildList& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    /// The child with this name, or a path of names separated by '/'; null if none.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// True when `ancestor` is this transform or one of its parents.
    bool isChildOf(const Transform& ancestor) const;

    /// Grows on every change of this transform; users that cache world data compare it.
    /// The world pose depends on the versions of the transform and all its ancestors.
    std::uint64_t version() const { return version_; }
    /// Grows whenever this transform or one of its ancestors changes parent, so while it
    /// stands still the chain of ancestors is the same.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    /// Layout bookkeeping (the UI's canvases): marks this transform's subtree as needing to
    /// be laid out again, and every transform above it as leading to such a subtree, so a
    /// layout pass visits only what changed. New transforms start marked; moving one in the
    /// hierarchy or activating its object marks it.
    void markLayoutDirty();
    /// Whether this transform's subtree must be laid out again.
    bool layoutDirty() const { return layoutDirty_; }
    /// Whether some transform below this one is marked.
    bool leadsToLayoutDirty() const { return leadsToLayoutDirty_; }
    /// A layout pass clears the marks of each transform it lays out, before its children.
    void clearLayoutMarks() { layoutDirty_ = leadsToLayoutDirty_ = false; }

private:
    friend class World;
    void detachFromParent();
    void changed();
    void hierarchyChanged();

    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    ChildList children_;
    std::uint64_t version_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    bool layoutDirty_ = true;
    bool leadsToLayoutDirty_ = false;
};

}  // namespace leap
