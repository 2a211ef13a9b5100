/*
 * Holds a collider's settings and answers questions about its shape through its Box2D fixture.
 * Setters store the value and, while the collider is registered, have Physics2D rebuild it; bounds
 * and overlapPoint have it synced first, then read the fixture.
 */
#include "platform/physics/collider_2d.hpp"

#include <box2d/box2d.h>

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/physics_2d.hpp"

namespace leap {

void Collider2D::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    outlineChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    outlineChanged();
}

void Collider2D::setFriction(float friction) {
    // The negated form also turns away NaN.
    if (!(friction >= 0.0f)) {
        logWarning("physics: friction must be 0 or more, got " + std::to_string(friction) +
                   " on '" + name() + "'; kept");
        return;
    }
    friction_ = friction;
    outlineChanged();
}

void Collider2D::setBounciness(float bounciness) {
    if (!(bounciness >= 0.0f)) {
        logWarning("physics: bounciness must be 0 or more, got " + std::to_string(bounciness) +
                   " on '" + name() + "'; kept");
        return;
    }
    bounciness_ = bounciness;
    outlineChanged();
}

// While unregistered, a change only stays in the fields.
void Collider2D::outlineChanged() {
    if (registered_) {
        world().system<Physics2D>().rebuildCollider(*this);
    }
}

Bounds2D Collider2D::bounds() {
    if (registered_) {
        world().system<Physics2D>().syncCollider(*this);
    }
    return simulatedBounds();
}

// Does not sync first, unlike bounds, so it reports the fixture where the simulation has it.
// Without a fixture it gives a box of zero size at the object's position.
Bounds2D Collider2D::simulatedBounds() const {
    if (fixture_ == nullptr) {
        const Vec2 at = transform().position().xy();
        return {at, at};
    }
    const b2Shape* shape = fixture_->GetShape();
    b2AABB box;
    shape->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    // A polygon's box includes the skin Box2D keeps around it; report the drawn outline.
    const float skin = shape->GetType() == b2Shape::e_polygon ? shape->m_radius : 0.0f;
    // With a skin of 0.01, a box from -0.51 to 0.51 is reported as -0.5 to 0.5.
    return {{box.lowerBound.x + skin, box.lowerBound.y + skin},
            {box.upperBound.x - skin, box.upperBound.y - skin}};
}

bool Collider2D::overlapPoint(Vec2 point) {
    if (registered_) {
        world().system<Physics2D>().syncCollider(*this);
    }
    return fixture_ != nullptr && fixture_->TestPoint({point.x, point.y});
}

void Collider2D::onEnable() {
    world().system<Physics2D>().addCollider(*this);
}

void Collider2D::onDisable() {
    // Uses findSystem because system would create the physics subsystem just to remove a collider
    // from it.
    if (Physics2D* physics = world().findSystem<Physics2D>()) {
        physics->removeCollider(*this);
    }
}

}  // namespace leap
