#include "gameplay/trajectory_reach.hpp"

#include <optional>

#include "platform/engine/world.hpp"
#include "platform/physics/physics_2d.hpp"

namespace leap {

bool TrajectoryReach::reachable(Vec2 point, float radius, Vec2 velocity, float gravity) const {
    if (!any) {
        return false;
    }
    const bool fallingForGood = velocity.y <= 0.0f && gravity <= 0.0f;
    if (fallingForGood && point.y + radius < bottom) {
        return false;
    }
    if (velocity.x >= 0.0f && point.x - radius > right) {
        return false;
    }
    if (velocity.x <= 0.0f && point.x + radius < left) {
        return false;
    }
    return true;
}

TrajectoryReach trajectoryReach(World& world, std::uint32_t layerMask) {
    TrajectoryReach reach;
    if (const std::optional<Bounds2D> box = world.system<Physics2D>().boundsOf(layerMask)) {
        reach.any = true;
        reach.left = box->min.x;
        reach.right = box->max.x;
        reach.bottom = box->min.y;
    }
    return reach;
}

}  // namespace leap
