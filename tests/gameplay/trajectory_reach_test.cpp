#include "gameplay/trajectory_reach.hpp"

#include <gtest/gtest.h>

#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_scene.hpp"

namespace leap {
namespace {

using test::PhysicsScene;

constexpr int kSolidLayer = 6;
constexpr std::uint32_t kSolidMask = 1u << kSolidLayer;

// The preview skips the overlap query wherever the reach says a circle is clear, so that must
// never hide a collider the query would have found: turned, scaled, round, a trigger, or one
// destroyed this frame, which the query still meets.
TEST(TrajectoryReach, ACircleSaidToBeClearIsOneNoOverlapQueryFindsTouching) {
    PhysicsScene scene;
    GameObject& turned = scene.ground("turned", {0.0f, 0.0f}, {2.0f, 1.0f});
    turned.transform().setRotation(30.0f);
    GameObject& wide = scene.ground("wide", {0.0f, 3.0f}, {1.0f, 1.0f});
    wide.transform().setLocalScale({3.0f, 0.2f, 1.0f});
    wide.getComponent<BoxCollider2D>()->setIsTrigger(true);
    GameObject& round = scene.world.createObject("round");
    round.transform().setPosition({4.0f, 1.0f});
    round.addComponent<CircleCollider2D>().setRadius(0.5f);
    GameObject& leaving = scene.ground("leaving", {-3.5f, 0.0f}, {1.0f, 1.0f});
    scene.ground("elsewhere", {2.0f, -2.0f}, {1.0f, 1.0f}).setLayer(kSolidLayer + 1);
    for (GameObject* solid : {&turned, &wide, &round, &leaving}) {
        solid->setLayer(kSolidLayer);
    }
    scene.world.destroy(leaving);

    TrajectoryReach reach;
    reach.measure(scene.world, kSolidMask);
    ASSERT_TRUE(reach.any);
    EXPECT_GT(reach.left, -3.0f) << "the reach of the flight leaves out what is going";
    int touching = 0;
    int skipped = 0;
    for (const float radius : {0.05f, 0.3f}) {
        for (float x = -5.0f; x <= 6.0f; x += 0.05f) {
            for (float y = -3.0f; y <= 5.0f; y += 0.05f) {
                const bool mayTouch = reach.mayTouch({x, y}, radius);
                if (scene.physics.overlapCircle({x, y}, radius, kSolidMask) != nullptr) {
                    ++touching;
                    ASSERT_TRUE(mayTouch) << "a circle of " << radius << " at " << x << ", " << y;
                }
                skipped += mayTouch ? 0 : 1;
            }
        }
    }
    EXPECT_GT(touching, 1000);
    EXPECT_GT(skipped, 20000) << "far from every collider no query is needed";
}

}  // namespace
}  // namespace leap
