#pragma once

#include <cstdint>
#include <limits>

#include "platform/engine/math.hpp"

namespace leap {

class World;

/// The box around every collider a trajectory preview can meet, so sampling can stop once
/// the flight has left it for good.
struct TrajectoryReach {
    /// Some enabled collider lies on the layers asked for.
    bool any = false;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();

    /// Whether a circle of `radius` at `point`, moving with `velocity` under a vertical
    /// `gravity` (metres per second squared, negative downwards), can still overlap one of
    /// the colliders later in its flight.
    bool reachable(Vec2 point, float radius, Vec2 velocity, float gravity) const;
};

/// The reach of the enabled colliders of active objects on the layers of `layerMask`.
/// Asks the physics, which keeps its colliders in a list, without allocating.
TrajectoryReach trajectoryReach(World& world, std::uint32_t layerMask);

}  // namespace leap
