/*
 * Checks which colliders the physics queries find, and the bounds and point tests of single
 * colliders, after layers, transforms, scale or enabled state change. Each test builds its own
 * PhysicsScene, places static boxes or a circle, and asks straight away. No test here steps the
 * world, so a change has to show in the very next query or bounds call without a frame running in
 * between. The circle scale cases share one parameterised body and differ only in scale and
 * expected radius.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/physics/physics_scene.hpp"

namespace leap {
namespace {

using test::PhysicsScene;

TEST(Queries, OverlapCircleRespectsTheLayerMaskAndSkipsDisabledColliders) {
    PhysicsScene scene;
    GameObject& ground = scene.ground("ground", {0.0f, 0.0f}, {2.0f, 1.0f});
    ground.setLayer(6);
    GameObject& coin = scene.ground("coin", {5.0f, 0.0f}, {0.5f, 0.5f});
    coin.getComponent<BoxCollider2D>()->setIsTrigger(true);

    // A mask has one bit per layer, so layer 6 is bit 6. The box is 1 high and centred at 0, so
    // its top is at y = 0.5: a circle of radius 0.2 at y = 0.6 reaches down to 0.4 and hits, while
    // at y = 0.8 it stops at 0.6 and misses.
    const std::uint32_t groundMask = 1u << 6;
    EXPECT_EQ(scene.physics.overlapCircle({0.0f, 0.6f}, 0.2f, groundMask),
              ground.getComponent<BoxCollider2D>());
    EXPECT_EQ(scene.physics.overlapCircle({0.0f, 0.8f}, 0.2f, groundMask), nullptr)
        << "just out of reach";
    EXPECT_EQ(scene.physics.overlapCircle({0.0f, 0.6f}, 0.2f, ~groundMask), nullptr);
    EXPECT_EQ(scene.physics.overlapCircle({5.0f, 0.0f}, 0.1f), coin.getComponent<BoxCollider2D>())
        << "triggers are found";

    ground.getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(scene.physics.overlapCircle({0.0f, 0.6f}, 0.2f, groundMask), nullptr);
    ground.getComponent<BoxCollider2D>()->setEnabled(true);
    EXPECT_NE(scene.physics.overlapCircle({0.0f, 0.6f}, 0.2f, groundMask), nullptr);
    // Deactivating the whole object must hide its collider just as disabling the component does.
    coin.setActive(false);
    EXPECT_EQ(scene.physics.overlapCircle({5.0f, 0.0f}, 0.1f), nullptr);
}

TEST(Queries, OverlapCircleAllFindsEveryHitAndQueriesSeeTransformsMovedThisFrame) {
    PhysicsScene scene;
    GameObject& a = scene.ground("a", {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& b = scene.ground("b", {1.2f, 0.0f}, {1.0f, 1.0f});
    scene.ground("far", {9.0f, 0.0f}, {1.0f, 1.0f});
    std::vector<Collider2D*> hits;
    // The circle spans x = 0.4 to 0.8, so it touches a, which ends at 0.5, and b, which starts at
    // 0.7. The order of the hits is left open, hence the searches below.
    scene.physics.overlapCircleAll({0.6f, 0.0f}, 0.2f, Physics2D::kAllLayers, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(std::ranges::find(hits, a.getComponent<BoxCollider2D>()) != hits.end());
    EXPECT_TRUE(std::ranges::find(hits, b.getComponent<BoxCollider2D>()) != hits.end());

    a.transform().setPosition({20.0f, 0.0f});
    // The same vector is passed again still holding two hits; the exact comparison below holds
    // only if the query replaces its contents instead of appending.
    scene.physics.overlapCircleAll({0.6f, 0.0f}, 0.2f, Physics2D::kAllLayers, hits);
    EXPECT_EQ(hits, std::vector<Collider2D*>{b.getComponent<BoxCollider2D>()});
    EXPECT_NE(scene.physics.overlapCircle({20.0f, 0.0f}, 0.1f), nullptr);
}

TEST(Queries, ScaleChangesTheColliderShape) {
    PhysicsScene scene;
    GameObject& box = scene.ground("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& collider = *box.getComponent<BoxCollider2D>();
    collider.setOffset({0.25f, 0.0f});
    EXPECT_FALSE(collider.overlapPoint({1.0f, 0.0f}));
    // Radius 0 is accepted and acts as a point query. The offset box spans x = -0.25 to 0.75 here;
    // at scale 2 it spans -0.5 to 1.5 and covers the point.
    EXPECT_EQ(scene.physics.overlapCircle({1.0f, 0.0f}, 0.0f), nullptr);

    box.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_TRUE(collider.overlapPoint({1.0f, 0.0f}));
    EXPECT_EQ(scene.physics.overlapCircle({1.0f, 0.0f}, 0.0f), &collider);
    const Bounds2D bounds = collider.bounds();
    EXPECT_NEAR(bounds.center().x, 0.5f, 1e-4f) << "the offset scales too";
    EXPECT_NEAR(bounds.size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.size().y, 2.0f, 1e-4f);
}

struct CircleCase {
    const char* name;
    Vec3 scale;
    float expectedRadius;
};

// PrintToStringParamName builds the test names from this output, so each case name must be unique
// and made of letters, digits or underscores.
void PrintTo(const CircleCase& c, std::ostream* out) {
    *out << c.name;
}

class CircleScale : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleScale, RadiusFollowsTheLargerAxis) {
    PhysicsScene scene;
    GameObject& ball = scene.world.createObject("ball");
    ball.transform().setPosition({3.0f, 0.0f});
    ball.transform().setLocalScale(GetParam().scale);
    ball.addComponent<CircleCollider2D>().setRadius(0.5f);
    const Bounds2D bounds = ball.getComponent<CircleCollider2D>()->bounds();
    // The width of the bounds is the diameter. For Mirrored, the larger axis by magnitude is 2, so
    // the radius is 0.5 * 2 = 1 and the width 2; the sign must not matter.
    EXPECT_NEAR(bounds.size().x, 2.0f * GetParam().expectedRadius, 1e-4f);
    EXPECT_NEAR(bounds.center().x, 3.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Queries, CircleScale,
                         ::testing::Values(CircleCase{"Unscaled", {1.0f, 1.0f, 1.0f}, 0.5f},
                                           CircleCase{"Taller", {1.0f, 3.0f, 1.0f}, 1.5f},
                                           CircleCase{"Mirrored", {-2.0f, 1.0f, 1.0f}, 1.0f}),
                         ::testing::PrintToStringParamName());

TEST(Queries, RotatedObjectTurnsItsCollider) {
    PhysicsScene scene;
    GameObject& bar = scene.ground("bar", {0.0f, 0.0f}, {4.0f, 0.2f});
    auto& collider = *bar.getComponent<BoxCollider2D>();
    EXPECT_TRUE(collider.overlapPoint({1.5f, 0.0f}));
    // The bar reaches 2 along its length but only 0.1 across, so a quarter turn swaps which of the
    // two points it covers.
    bar.transform().setRotation(90.0f);
    EXPECT_FALSE(collider.overlapPoint({1.5f, 0.0f}));
    EXPECT_TRUE(collider.overlapPoint({0.0f, 1.5f}));
}

TEST(Queries, ColliderScaledToNothingTakesNoPartUntilItGrows) {
    PhysicsScene scene;
    GameObject& box = scene.ground("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    box.transform().setLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(scene.physics.overlapCircle({0.0f, 0.0f}, 0.1f), nullptr);
    box.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_NE(scene.physics.overlapCircle({0.0f, 0.0f}, 0.1f), nullptr);
}

TEST(Queries, NegativeRadiusIsRefused) {
    PhysicsScene scene;
    scene.ground("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    LogCapture log;
    // The box covers this point, so null here means the query was refused, not that it missed. The
    // capture has to exist before the call to catch the warning.
    EXPECT_EQ(scene.physics.overlapCircle({0.0f, 0.0f}, -1.0f), nullptr);
    EXPECT_TRUE(log.contains("radius must be 0 or more", LogLevel::Warning));
}

}  // namespace
}  // namespace leap
