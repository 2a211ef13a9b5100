#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/world_system.hpp"
#include "platform/physics/bounds_2d.hpp"
#include "platform/physics/collider_2d.hpp"

namespace leap {

class Rigidbody2D;

/// The 2D physics of one world, backed by Box2D: gravity, the layer collision matrix,
/// overlap queries and the per-step simulation with its contact hooks. A world that has
/// physics components adds it (`world.addSystem<Physics2D>()`); they register themselves
/// with it.
///
/// Units: positions and sizes in metres (one world unit), velocities in metres per
/// second, angles in degrees counter-clockwise, masses in kilograms, time in game seconds.
///
/// Each step (once per `Time::kFixedStepSeconds` of game time, so none while the time scale
/// is 0) first copies to the bodies every transform that game code moved, steps the
/// simulation, writes dynamic and kinematic bodies back to their transforms and then
/// delivers the contact hooks queued during the step: Enter on the first touching step,
/// Stay on every later one, Exit on the step they separate. Contacts need a dynamic body
/// on one side, or a kinematic one when a trigger is involved; two bodies without a
/// rigidbody never meet.
///
/// A collider that is disabled, deactivated or destroyed ends its contacts at that moment:
/// Exit is delivered to both sides (components of objects being destroyed excepted) before
/// the call that removed it returns, and the pair never reports Stay again.
class Physics2D final : public WorldSystem {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// How near a polygon's outline a circle of `overlapCircle` counts as touching it, in
    /// metres: the skin Box2D keeps around every polygon.
    static constexpr float kPolygonSkin = 0.01f;

    explicit Physics2D(World& world);
    ~Physics2D() override;

    /// World gravity in metres per second squared; (0, -9.81) by default.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// Stops (or restores) contacts between objects of layers `a` and `b`, both 0–31.
    /// Contacts already touching end with Exit on the next step.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;

    /// The first enabled collider, triggers included, on a layer in `layerMask` that
    /// overlaps the circle of `radius` metres around world `point`; null when none does.
    /// Transforms moved since the last step are taken into account.
    Collider2D* overlapCircle(Vec2 point, float radius, std::uint32_t layerMask = kAllLayers);
    /// Every such collider, into `results` (cleared first; its storage is reused).
    void overlapCircleAll(Vec2 point, float radius, std::uint32_t layerMask,
                          std::vector<Collider2D*>& results);

    /// The box around every collider in the simulation, triggers included, on a layer in
    /// `layerMask`, leaving out what was destroyed this frame; nothing when there is none.
    /// Transforms moved since the last step are taken into account. With `each`, also the
    /// outline of every collider on those layers that `overlapCircle` can still meet, those
    /// destroyed this frame included (cleared first; its storage is reused).
    std::optional<Bounds2D> boundsOf(std::uint32_t layerMask,
                                     std::vector<Bounds2D>* each = nullptr);

    /// Copies transforms moved by game code to their bodies and rebuilds colliders whose
    /// size, scale or placement changed. Steps and queries do this themselves.
    void syncTransforms();

    /// Colliders and rigidbodies currently in the simulation.
    std::size_t colliderCount() const;
    std::size_t rigidbodyCount() const;

    void physicsStep(float seconds) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Impl;

    void addRigidbody(Rigidbody2D& body);
    void removeRigidbody(Rigidbody2D& body);
    void applyMass(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void rebuildCollider(Collider2D& collider);
    void syncCollider(Collider2D& collider);
    void syncBody(Rigidbody2D& body);
    Rigidbody2D* findAttachedRigidbody(Collider2D& collider) const;
    Collider2D::Placement placementOf(Collider2D& collider, const Rigidbody2D* body) const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace leap
