/*
 * Caches collider boxes so that a trajectory can be tested with plain comparisons. Both tests see
 * the colliders as they were at the last measure call, so it must run again after they move.
 */
#include "gameplay/trajectory_reach.hpp"

#include <optional>

#include "platform/engine/world.hpp"
#include "platform/physics/physics_2d.hpp"

namespace leap {

void TrajectoryReach::measure(World& world, std::uint32_t layerMask) {
    const std::optional<Bounds2D> box = world.system<Physics2D>().boundsOf(layerMask, &boxes);
    any = box.has_value();
    left = box ? box->min.x : std::numeric_limits<float>::max();
    right = box ? box->max.x : std::numeric_limits<float>::lowest();
    bottom = box ? box->min.y : std::numeric_limits<float>::max();
}

bool TrajectoryReach::reachable(Vec2 point, float radius, Vec2 velocity, float gravity) const {
    if (!any) {
        return false;
    }
    // A circle below the box can still meet it while rising or pulled upwards, so the bottom edge
    // ends only a flight that does neither.
    const bool fallingForGood = velocity.y <= 0.0f && gravity <= 0.0f;
    if (fallingForGood && point.y + radius < bottom) {
        return false;
    }
    // Zero horizontal speed passes this test and the next, so a vertical flight beside the box is
    // rejected on either side.
    if (velocity.x >= 0.0f && point.x - radius > right) {
        return false;
    }
    if (velocity.x <= 0.0f && point.x + radius < left) {
        return false;
    }
    return true;
}

bool TrajectoryReach::mayTouch(Vec2 point, float radius) const {
    // The query counts a polygon's skin as part of it; twice that leaves room for rounding.
    const float near = radius + 2.0f * Physics2D::kPolygonSkin;
    for (const Bounds2D& box : boxes) {
        if (point.x + near >= box.min.x && point.x - near <= box.max.x &&
            point.y + near >= box.min.y && point.y - near <= box.max.y) {
            return true;
        }
    }
    return false;
}

}  // namespace leap
