#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/physics_scene.hpp"

namespace leap {
namespace {

using test::PhysicsScene;

/// A unit box two levels down (root/middle/leaf) at x = 0, a spare root at x = 10 and a
/// dynamic body resting on a floor at x = 20, queried once so everything is in sync
/// before a case changes something up the chain.
struct Nested {
    PhysicsScene scene;
    GameObject& root = scene.world.createObject("root");
    GameObject& middle = scene.world.createObject("middle", &root.transform());
    GameObject& leaf = scene.world.createObject("leaf", &middle.transform());
    BoxCollider2D& box = leaf.addComponent<BoxCollider2D>();
    GameObject& spare = scene.world.createObject("spare");
    GameObject& floor = scene.ground("floor", {20.0f, -1.0f}, {6.0f, 1.0f});
    GameObject& crate = scene.crate("crate", {20.0f, 0.0f});

    Nested() {
        spare.transform().setPosition({10.0f, 0.0f});
        scene.runFrames(30);
        EXPECT_TRUE(boxAt({0.0f, 0.0f}));
    }
    /// The box is among the colliders at `point`.
    bool boxAt(Vec2 point) {
        scene.physics.overlapCircleAll(point, 0.1f, Physics2D::kAllLayers, hits);
        return std::ranges::find(hits, &box) != hits.end();
    }
    std::vector<Collider2D*> hits;
};

struct SyncCase {
    const char* name;
    void (*change)(Nested&);
    /// Where the box must be found right after the change, and where it must not be.
    Vec2 foundAt;
    Vec2 goneFrom;
    /// The box rides the crate's body after the change.
    bool ridesCrate;
};

void PrintTo(const SyncCase& c, std::ostream* out) {
    *out << c.name;
}

class HierarchyChange : public ::testing::TestWithParam<SyncCase> {};

// Queries and steps skip colliders whose chain of transforms stood still; every kind of
// change up the chain must still reach the simulation.
TEST_P(HierarchyChange, ReachesTheColliderAtTheNextQuery) {
    const SyncCase& c = GetParam();
    Nested s;
    c.change(s);
    EXPECT_TRUE(s.boxAt(c.foundAt));
    EXPECT_FALSE(s.boxAt(c.goneFrom));
    EXPECT_EQ(s.box.attachedRigidbody() != nullptr, c.ridesCrate);
    if (c.ridesCrate) {
        s.crate.getComponent<Rigidbody2D>()->setVelocity({0.0f, 5.0f});
        s.scene.runFrames(6);
        const Bounds2D bounds = s.box.bounds();
        EXPECT_NEAR(bounds.center().x, s.crate.transform().position().x, 1e-4f);
        EXPECT_GT(bounds.center().y, 0.3f) << "it is carried up with the body";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, HierarchyChange,
    ::testing::Values(
        SyncCase{"RootMoved",
                 [](Nested& s) {
                     s.root.transform().setPosition({3.0f, 0.0f});
                 },
                 {3.0f, 0.0f},
                 {0.0f, 0.0f},
                 false},
        SyncCase{"MiddleTurned",
                 [](Nested& s) {
                     s.leaf.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
                     s.scene.physics.syncTransforms();
                     s.middle.transform().setLocalRotation(90.0f);
                 },
                 {0.0f, 1.0f},
                 {1.0f, 0.0f},
                 false},
        SyncCase{"RootScaled",
                 [](Nested& s) {
                     s.root.transform().setLocalScale({4.0f, 0.5f, 1.0f});
                 },
                 {1.8f, 0.0f},
                 {0.0f, 0.4f},
                 false},
        SyncCase{"MiddleReparented",
                 [](Nested& s) { s.middle.transform().setParent(&s.spare.transform(), false); },
                 {10.0f, 0.0f},
                 {0.0f, 0.0f},
                 false},
        SyncCase{"LeafReparentedOntoABody",
                 [](Nested& s) { s.leaf.transform().setParent(&s.crate.transform(), false); },
                 {20.0f, 0.0f},
                 {0.0f, 0.0f},
                 true},
        SyncCase{"MiddleReparentedOntoABody",
                 [](Nested& s) { s.middle.transform().setParent(&s.crate.transform(), false); },
                 {20.0f, 0.0f},
                 {0.0f, 0.0f},
                 true},
        SyncCase{"TakenOffTheBodyAgain",
                 [](Nested& s) {
                     s.middle.transform().setParent(&s.crate.transform(), false);
                     s.scene.runFrames(2);
                     s.middle.transform().setParent(&s.spare.transform(), false);
                 },
                 {10.0f, 0.0f},
                 {20.0f, 0.0f},
                 false}),
    [](const ::testing::TestParamInfo<SyncCase>& change) {
        return std::string(change.param.name);
    });

TEST(HierarchySync, BodiesWrittenBackByAStepNeedNoResyncAndGameMovesStillTeleport) {
    Nested s;
    Rigidbody2D& body = *s.crate.getComponent<Rigidbody2D>();
    const Vec2 resting = body.position();
    s.scene.runFrames(10);
    EXPECT_NEAR(body.position().x, resting.x, 1e-4f);
    EXPECT_NEAR(body.position().y, resting.y, 1e-3f) << "it keeps resting on the floor";

    s.crate.transform().setPosition({21.0f, 3.0f});
    EXPECT_NE(s.scene.physics.overlapCircle({21.0f, 3.0f}, 0.1f), nullptr);
    s.scene.runFrames(1);
    EXPECT_NEAR(body.position().x, 21.0f, 1e-4f);
    EXPECT_LT(body.position().y, 3.0f) << "it falls from where the game put it";
}

}  // namespace
}  // namespace leap
