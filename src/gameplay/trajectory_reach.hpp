#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/physics/bounds_2d.hpp"

namespace leap {

class World;

/// The colliders a trajectory preview can meet: the box around them all, so sampling can
/// stop once the flight has left it for good, and each one's box, so a sample far from
/// every one of them needs no overlap query.
struct TrajectoryReach {
    /// Some enabled collider lies on the layers asked for.
    bool any = false;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    /// The outline of every collider an overlap query on those layers can meet.
    std::vector<Bounds2D> boxes;

    /// Measures the enabled colliders of active objects on the layers of `layerMask` again,
    /// reusing the storage of the last measure. Asks the physics, which keeps its colliders
    /// in a list.
    void measure(World& world, std::uint32_t layerMask);
    /// Whether a circle of `radius` at `point`, moving with `velocity` under a vertical
    /// `gravity` (metres per second squared, negative downwards), can still overlap one of
    /// the colliders later in its flight.
    bool reachable(Vec2 point, float radius, Vec2 velocity, float gravity) const;
    /// False when a circle of `radius` at `point` is surely clear of every collider; true
    /// when an overlap query must tell.
    bool mayTouch(Vec2 point, float radius) const;
};

}  // namespace leap
