#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/physics/bounds_2d.hpp"

class b2Body;
class b2Fixture;

namespace leap {

class Physics2D;
class Rigidbody2D;

/// Base of the 2D collision shapes. A collider takes part in the simulation while it is
/// enabled on an active object. It belongs to the nearest rigidbody on its object or an
/// ancestor (`attachedRigidbody`); without one it is static and follows its transform.
/// Its shape follows the object's world position, rotation and scale (`lossyScale`
/// scales size, radius and offset). Sizes and offsets are in the object's local units
/// before scale; world units are metres.
class Collider2D : public Component {
public:
    /// A trigger reports overlaps (`onTrigger*`) instead of colliding.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    /// Centre of the shape relative to the object, in local units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    /// Surface friction (0 slides freely; 0.4 by default) and bounciness (0 none, 1 keeps
    /// all speed).
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    /// The rigidbody this collider moves with, or null when it is static. Not owned.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    /// World-space box around the shape; empty at the object's position while the
    /// collider is not in the simulation.
    Bounds2D bounds();
    /// True when world `point` lies inside the shape.
    bool overlapPoint(Vec2 point);

    void onEnable() override;
    void onDisable() override;

protected:
    /// The shape in the object's local units, before scale and offset.
    struct Outline {
        bool circle = false;
        Vec2 size;
        float radius = 0.0f;
    };
    virtual Outline outline() const = 0;
    /// Subclasses call this after changing their outline.
    void outlineChanged();

private:
    friend class Physics2D;

    /// The shape's scale and its pose in its body's frame, to spot changes.
    struct Placement {
        Vec2 scale;
        Vec2 position;
        float rotation = 0.0f;
        bool operator==(const Placement&) const = default;
    };

    /// `bounds` of the shape as the simulation holds it, without syncing it first.
    Bounds2D simulatedBounds() const;

    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool registered_ = false;
    Rigidbody2D* attached_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;
    Placement placement_;
    int syncedLayer_ = 0;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    std::uint64_t syncedHierarchy_ = 0;
    std::uint64_t syncedChain_ = 0;
};

}  // namespace leap
