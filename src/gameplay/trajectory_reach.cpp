#include "gameplay/trajectory_reach.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/physics_2d.hpp"

namespace leap {

namespace {

void include(TrajectoryReach& reach, const Transform& node, std::uint32_t layerMask) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.isDestroying()) {
        return;
    }
    if ((layerMask >> object.layer() & 1u) != 0) {
        for (const auto& component : object.components()) {
            auto* collider = dynamic_cast<Collider2D*>(component.get());
            if (collider == nullptr || !collider->enabled()) {
                continue;
            }
            const Bounds2D box = collider->bounds();
            reach.any = true;
            reach.left = std::min(reach.left, box.min.x);
            reach.right = std::max(reach.right, box.max.x);
            reach.bottom = std::min(reach.bottom, box.min.y);
        }
    }
    for (const Transform* child : node.children()) {
        include(reach, *child, layerMask);
    }
}

}  // namespace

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
    world.system<Physics2D>().syncTransforms();
    TrajectoryReach reach;
    for (const Transform* root : world.roots()) {
        include(reach, *root, layerMask);
    }
    return reach;
}

}  // namespace leap
