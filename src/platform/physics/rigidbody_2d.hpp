#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

class b2Body;

namespace leap {

class Physics2D;

/// How a body moves: under forces and contacts, only by its velocity, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// `Force` acts through the next physics step only; `Impulse` changes velocity at once.
enum class ForceMode2D { Force, Impulse };

/// How a body is drawn between steps: at its last simulated pose, or between its poses
/// after the last two steps, so its motion looks even whatever the frame rate.
enum class RigidbodyInterpolation2D { None, Interpolate };

/// A 2D rigid body for the colliders on its object and its children (those without a
/// rigidbody of their own). The body exists while the component is enabled on an active
/// object; it starts at the object's world position and rotation, and each step writes
/// its motion back to the transform. Moving the transform from game code teleports it.
/// Properties set while there is no body are kept and applied when it is made.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// True makes it kinematic, false dynamic.
    void setIsKinematic(bool kinematic);

    /// Linear velocity in metres per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Angular velocity in degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// Mass in kilograms, 1 by default, whatever the size of the colliders; the rotational
    /// inertia follows the collider shapes scaled to this mass. Must be positive.
    float mass() const { return mass_; }
    void setMass(float kilograms);
    /// Multiplier of the world gravity for this body (0 floats).
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// Keeps the rotation fixed whatever the contacts do.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    /// A body that is not simulated does not move, collide or show up in queries; turning
    /// it off ends its contacts with Exit on the next step.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    /// Drawing only (see `PoseInterpolation`): the transform and everything the game reads
    /// keep the simulated pose. None by default.
    RigidbodyInterpolation2D interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation2D interpolation);

    /// Pushes a dynamic body through its centre of mass: a force in newtons for the next
    /// step, or an impulse in newton-seconds (velocity changes by impulse / mass at once).
    /// Kinematic and static bodies ignore it.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves a kinematic body to world `position` over the next step, sweeping through
    /// what lies between so contacts are reported; its velocity is left as it was.
    void movePosition(Vec2 position);
    /// World position of the body in metres (the transform's when there is no body).
    Vec2 position() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_;
    Vec2 velocityBeforeMove_;
    b2Body* body_ = nullptr;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    std::uint64_t syncedChain_ = 0;
    /// How far the last step's write-back moved the transform's version.
    std::uint64_t writtenBack_ = 0;
    /// The body's pose when the last step began, for drawing between steps.
    Vec2 stepStart_;
    float stepStartRotation_ = 0.0f;
};

}  // namespace leap
