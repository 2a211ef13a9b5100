/*
 * Keeps a rigid body's settings in the component and mirrors them into its Box2D body while one
 * exists. Every path branches on `body_`: when it is null, setters only store, and the stored
 * values wait for the body to be made. Velocities differ from the other settings, because with a
 * body they are read from and written to Box2D alone and the pending fields stay untouched.
 * Enabling and disabling hand the component to `Physics2D`, which also restores the mass after
 * changes that make Box2D recompute it.
 */
#include "platform/physics/rigidbody_2d.hpp"

#include <box2d/box2d.h>

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/pose_interpolation.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/physics_2d.hpp"

namespace leap {

namespace {

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the three enumerators.
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) {
        return;
    }
    bodyType_ = type;
    if (body_ != nullptr) {
        body_->SetType(toB2(type));
        // `SetType` makes Box2D recompute mass from the fixtures, so `mass_` has to be applied
        // again afterwards.
        world().system<Physics2D>().applyMass(*this);
    }
}

void Rigidbody2D::setIsKinematic(bool kinematic) {
    // False also turns a static body dynamic.
    setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vec2 Rigidbody2D::velocity() const {
    if (body_ == nullptr) {
        return pendingVelocity_;
    }
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (body_ == nullptr) {
        pendingVelocity_ = velocity;
        return;
    }
    body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians: pi radians per second reads back as 180 degrees per second.
    return body_ != nullptr ? body_->GetAngularVelocity() / kDegToRad : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (body_ == nullptr) {
        pendingAngularVelocity_ = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::setMass(float kilograms) {
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(kilograms > 0.0f)) {
        logWarning("physics: mass must be positive, got " + std::to_string(kilograms) + " on '" +
                   name() + "'; mass kept");
        return;
    }
    mass_ = kilograms;
    if (body_ != nullptr) {
        world().system<Physics2D>().applyMass(*this);
    }
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
    }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_ != nullptr) {
        body_->SetFixedRotation(freeze);
        // `SetFixedRotation` resets the mass data as well, so this must follow it.
        world().system<Physics2D>().applyMass(*this);
    }
}

void Rigidbody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_ != nullptr) {
        body_->SetEnabled(simulated);
    }
}

void Rigidbody2D::setInterpolation(RigidbodyInterpolation2D interpolation) {
    interpolation_ = interpolation;
    if (interpolation == RigidbodyInterpolation2D::None) {
        if (auto* poses = world().findSystem<PoseInterpolation>()) {
            poses->forget(transform());
        }
    }
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (body_ == nullptr) {
        // Unlike a velocity, a force is not stored for a later body.
        logWarning("physics: addForce on '" + name() +
                   "' ignored; its rigidbody is not in the simulation (disabled or inactive)");
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        // The `true` wakes a sleeping body, which would otherwise not respond. An impulse of 6 on
        // a 2 kg body adds 3 m/s.
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::movePosition(Vec2 position) {
    // Only records the target, so `position()` is unchanged until a step runs and a later call
    // before then replaces this one.
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

Vec2 Rigidbody2D::position() const {
    if (body_ == nullptr) {
        return transform().position().xy();
    }
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::onEnable() {
    world().system<Physics2D>().addRigidbody(*this);
}

void Rigidbody2D::onDisable() {
    // Looks the system up without creating it, since with no physics there is nothing to leave.
    if (Physics2D* physics = world().findSystem<Physics2D>()) {
        physics->removeRigidbody(*this);
    }
}

}  // namespace leap
