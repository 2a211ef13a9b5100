#pragma once

#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/world_system.hpp"

namespace leap {

class Transform;

/// A world position and z rotation (degrees) at which something is drawn.
struct DrawnPose {
    Vec3 position;
    float rotation = 0.0f;
};

/// Where objects moved in fixed steps are drawn: a frame usually falls between two steps
/// (at time scale 2 a 60 Hz frame runs one or two 0.02 s steps), so an object that opted in
/// is drawn between its poses after the last two steps, by how far game time has run
/// into the next one. Drawing is one step behind the simulation and moves evenly; the
/// transforms, and everything the game reads, keep the simulated poses.
///
/// The stepping system records each opted-in transform after every step and forgets it
/// when the object leaves the simulation. A world whose bodies interpolate adds it after
/// `Physics2D`.
class PoseInterpolation final : public WorldSystem {
public:
    explicit PoseInterpolation(World& world) : WorldSystem(world) {}

    /// After a step moved `transform` from (`before`, `beforeRotation`) to its current
    /// world pose (`after`, `afterRotation`); positions in world units, rotations in
    /// degrees. The transform must be forgotten before it is destroyed.
    void record(const Transform& transform, Vec2 before, float beforeRotation, Vec2 after,
                float afterRotation);
    void forget(const Transform& transform);

    /// The pose `transform` is drawn at this frame: its own world pose, moved back along
    /// the last step of the nearest recorded transform at or above it.
    DrawnPose drawnPose(const Transform& transform) const;

private:
    struct Entry {
        const Transform* transform = nullptr;
        Vec2 before;
        float beforeRotation = 0.0f;
        Vec2 after;
        float afterRotation = 0.0f;
    };
    const Entry* entryAtOrAbove(const Transform& transform) const;

    std::vector<Entry> entries_;
};

}  // namespace leap
