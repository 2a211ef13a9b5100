/*
 * Checks how rigid bodies and colliders behave when driven through their components and
 * transforms: mass, forces, gravity, time scale, parenting, kinematic moves and changes of body
 * type. Each test builds its own scene and steps it in frames of 1/60 s, while physics advances in
 * fixed steps of 0.02 s, so 60 frames hold 50 steps at normal speed. Tests that need an exact
 * amount of simulated time therefore count fixed steps, and the others run enough frames for the
 * motion to happen or settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/time.hpp"
#include "platform/physics/physics_scene.hpp"

namespace leap {
namespace {

using test::kFrame;
using test::PhysicsScene;

TEST(Bodies, ImpulseGivesVelocityOfImpulseOverMass) {
    PhysicsScene scene;
    GameObject& box = scene.crate("box", {0.0f, 0.0f});
    auto& body = *box.getComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body.mass(), 0.7f);
    body.setGravityScale(0.0f);
    // An impulse changes the velocity at once, with no step in between: 1.4 / 0.7 = 2 and -0.35 /
    // 0.7 = -0.5.
    body.addForce({1.4f, -0.35f}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().y, -0.5f, 1e-5f);
}

TEST(Bodies, MassIsTheSetValueWhateverTheColliderSize) {
    PhysicsScene scene;
    GameObject& big = scene.crate("big", {0.0f, 0.0f});
    // Size 3 by 2 under scale 2 makes a 6 by 4 box, 24 times the area of a plain crate. Were mass
    // worked out from area, the 0.7 impulse below would no longer give 1 m/s.
    big.getComponent<BoxCollider2D>()->setSize({3.0f, 2.0f});
    big.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    auto& body = *big.getComponent<Rigidbody2D>();
    body.setGravityScale(0.0f);
    // Lets the new size and scale reach the simulation before the impulse is applied.
    scene.runFrames(2);
    body.addForce({0.7f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
}

TEST(Bodies, ForceActsForOneStepOnly) {
    PhysicsScene scene;
    GameObject& box = scene.crate("box", {0.0f, 0.0f});
    auto& body = *box.getComponent<Rigidbody2D>();
    body.setGravityScale(0.0f);
    body.addForce({7.0f, 0.0f});
    // A frame is shorter than a fixed step, so a single frame may contain no step; wait until one
    // has run.
    ASSERT_TRUE(scene.runUntil([&] { return scene.fixedSteps() >= 1; }));
    const float afterOne = body.velocity().x;
    // 7 / 0.7 = 10 m/s² over 0.02 s gives 0.2 m/s. A force that was kept would add the same again
    // at each later step, which the ten extra frames would show.
    EXPECT_NEAR(afterOne, 7.0f / 0.7f * Time::kFixedStepSeconds, 1e-4f);
    scene.runFrames(10);
    EXPECT_FLOAT_EQ(body.velocity().x, afterOne);
}

struct FloatCase {
    const char* name;
    float gravityScale;
    float expectedDrop;  ///< metres after one game second, 0.5 * g * scale * t^2
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName turns its output into the
// test's name, so each name must be unique within its suite and made of letters, digits or
// underscores.
void PrintTo(const FloatCase& c, std::ostream* out) {
    *out << c.name;
}

class GravityScale : public ::testing::TestWithParam<FloatCase> {};

TEST_P(GravityScale, ScalesTheFall) {
    PhysicsScene scene;
    GameObject& box = scene.crate("box", {0.0f, 100.0f});
    box.getComponent<Rigidbody2D>()->setGravityScale(GetParam().gravityScale);
    // 50 steps of 0.02 s are one game second. Testing for equality works because a frame at normal
    // speed adds at most one step, so the count cannot jump past 50.
    ASSERT_TRUE(scene.runUntil([&] { return scene.fixedSteps() == 50; }));
    const float drop = 100.0f - box.transform().position().y;
    // Stepwise integration strays from the formula in proportion to the drop, so the tolerance is
    // 2% of it; the small constant leaves some room when the expected drop is zero.
    EXPECT_NEAR(drop, GetParam().expectedDrop, 0.02f * GetParam().expectedDrop + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, GravityScale,
                         ::testing::Values(FloatCase{"Weightless", 0.0f, 0.0f},
                                           FloatCase{"Normal", 1.0f, 4.905f},
                                           FloatCase{"Double", 2.0f, 9.81f}),
                         ::testing::PrintToStringParamName());

TEST(Bodies, WorldGravityIsASetting) {
    PhysicsScene scene;
    EXPECT_EQ(scene.physics.gravity(), (Vec2{0.0f, -9.81f}));
    scene.physics.setGravity({3.0f, 0.0f});
    EXPECT_EQ(scene.physics.gravity(), (Vec2{3.0f, 0.0f}));
    GameObject& box = scene.crate("box", {0.0f, 0.0f});
    // Half a second at 3 m/s² carries the box about 0.375 m sideways, well over the 0.1 asked for,
    // and with no vertical pull its height must not change.
    scene.runFrames(30);
    EXPECT_GT(box.transform().position().x, 0.1f);
    EXPECT_FLOAT_EQ(box.transform().position().y, 0.0f);
}

struct ScaleCase {
    const char* name;
    float timeScale;
    int framesOfOneWallSecond;
    std::uint64_t expectedSteps;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class TimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScale, PhysicsFollowsGameTime) {
    PhysicsScene scene;
    GameObject& box = scene.crate("box", {0.0f, 50.0f});
    // Sets a depth the 2D simulation knows nothing of, to show that writing the pose back keeps z.
    box.transform().setPosition({0.0f, 50.0f, 3.0f});
    scene.world.time().setTimeScale(GetParam().timeScale);
    scene.runFrames(60);
    EXPECT_EQ(scene.fixedSteps(), GetParam().expectedSteps);
    const float drop = 50.0f - box.transform().position().y;
    // The run lasts one wall second, so the game seconds equal the time scale. At scale 2 the drop
    // is 0.5 * 9.81 * 4 = 19.62.
    const float gameSeconds = GetParam().timeScale;
    EXPECT_NEAR(drop, 0.5f * 9.81f * gameSeconds * gameSeconds, 0.1f * gameSeconds + 1e-6f);
    EXPECT_FLOAT_EQ(box.transform().position().z, 3.0f) << "depth is left alone";
}

// Expected steps are the time scale divided by 0.02: 0, 50 and 100.
INSTANTIATE_TEST_SUITE_P(Bodies, TimeScale,
                         ::testing::Values(ScaleCase{"Paused", 0.0f, 60, 0},
                                           ScaleCase{"RealTime", 1.0f, 60, 50},
                                           ScaleCase{"Double", 2.0f, 60, 100}),
                         ::testing::PrintToStringParamName());

TEST(Bodies, ScaledStaticBoxCatchesAFallingBoxHigher) {
    float restHeight[2] = {};
    for (int scaled = 0; scaled < 2; ++scaled) {
        PhysicsScene scene;
        GameObject& floor = scene.ground("floor", {0.0f, 0.0f}, {4.0f, 1.0f});
        if (scaled == 1) {
            floor.transform().setLocalScale({1.0f, 3.0f, 1.0f});
        }
        GameObject& box = scene.crate("box", {0.0f, 4.0f});
        scene.runFrames(120);
        restHeight[scaled] = box.transform().position().y;
    }
    // The box's centre rests at half the floor's height plus its own half: 0.5 + 0.5 = 1, and with
    // the floor scaled by three 1.5 + 0.5 = 2.
    EXPECT_NEAR(restHeight[0], 1.0f, 0.02f);
    EXPECT_NEAR(restHeight[1], 2.0f, 0.02f);
}

TEST(Bodies, MovingAStaticCollidersTransformMovesItsBody) {
    PhysicsScene scene;
    GameObject& floor = scene.ground("floor", {0.0f, 0.0f}, {4.0f, 1.0f});
    GameObject& box = scene.crate("box", {0.0f, 2.0f});
    scene.runFrames(60);
    ASSERT_NEAR(box.transform().position().y, 1.0f, 0.02f);
    // The box is already at rest, so it must notice that its support has gone. The new rest height
    // is -3 + 0.5 + 0.5 = -2.
    floor.transform().setPosition({0.0f, -3.0f});
    scene.runFrames(60);
    EXPECT_NEAR(box.transform().position().y, -2.0f, 0.02f) << "fell onto the moved floor";
}

TEST(Bodies, ChildOfAMovingParentFollowsIt) {
    PhysicsScene scene;
    GameObject& platform = scene.ground("platform", {0.0f, 0.0f}, {4.0f, 1.0f});
    GameObject& rider = scene.crate("rider", {0.0f, 2.0f});
    rider.getComponent<Rigidbody2D>()->setFreezeRotation(true);
    scene.runFrames(60);
    // Reparenting keeps the world position, so the rider stays at height 1 on top of the platform.
    rider.transform().setParent(&platform.transform());
    // The platform moves before each step, so the simulation has to take up the parent's motion
    // every frame: 60 * 0.02 = 1.2 along x.
    for (int i = 0; i < 60; ++i) {
        platform.transform().translate({0.02f, 0.0f});
        scene.world.step(kFrame);
    }
    EXPECT_NEAR(rider.transform().position().x, 1.2f, 0.05f);
    EXPECT_NEAR(rider.transform().position().y, 1.0f, 0.02f);
}

struct TiltCase {
    const char* name;
    bool freeze;
    bool expectTurned;
};

void PrintTo(const TiltCase& c, std::ostream* out) {
    *out << c.name;
}

class FreezeRotation : public ::testing::TestWithParam<TiltCase> {};

TEST_P(FreezeRotation, KeepsABoxLandingOnAnEdgeUpright) {
    PhysicsScene scene;
    // The ledge ends at x = 0.5 and the box spans 0.3 to 1.3 with its centre at 0.8, past the
    // edge, so a body free to turn topples off.
    scene.ground("ledge", {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& box = scene.crate("box", {0.8f, 2.0f});
    box.getComponent<Rigidbody2D>()->setFreezeRotation(GetParam().freeze);
    scene.runFrames(90);
    const float turned = std::abs(box.transform().rotation());
    if (GetParam().expectTurned) {
        EXPECT_GT(turned, 10.0f);
    } else {
        // Compared exactly: a frozen body must not turn even by a rounding error.
        EXPECT_EQ(turned, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, FreezeRotation,
                         ::testing::Values(TiltCase{"Free", false, true},
                                           TiltCase{"Frozen", true, false}),
                         ::testing::PrintToStringParamName());

TEST(Bodies, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
    PhysicsScene scene;
    GameObject& mover = scene.world.createObject("mover");
    mover.addComponent<BoxCollider2D>();
    auto& body = mover.addComponent<Rigidbody2D>();
    body.setIsKinematic(true);
    EXPECT_TRUE(body.isKinematic());
    body.movePosition({2.0f, 1.0f});
    ASSERT_TRUE(scene.runUntil([&] { return scene.fixedSteps() == 1; }));
    EXPECT_NEAR(mover.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(mover.transform().position().y, 1.0f, 1e-4f);
    // Covering 2 m in one 0.02 s step takes 100 m/s; if that speed stayed on the body, the frames
    // below would carry it far past the target.
    EXPECT_EQ(body.velocity(), (Vec2{}));
    scene.runFrames(10);
    EXPECT_NEAR(mover.transform().position().x, 2.0f, 1e-4f) << "no gravity on kinematic";
}

TEST(Bodies, AddingARigidbodyMakesAStaticColliderDynamicAndRemovingItMakesItStatic) {
    PhysicsScene scene;
    GameObject& box = scene.world.createObject("box");
    box.transform().setPosition({0.0f, 10.0f});
    auto& collider = box.addComponent<BoxCollider2D>();
    scene.runFrames(10);
    EXPECT_FLOAT_EQ(box.transform().position().y, 10.0f);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);

    // The collider has been static so far; adding the body must turn it dynamic in place, and half
    // a second of falling then takes it about 1.2 m down.
    auto& body = box.addComponent<Rigidbody2D>();
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    scene.runFrames(30);
    const float fallen = box.transform().position().y;
    EXPECT_LT(fallen, 9.5f);

    // Destruction takes effect at the end of the frame, so the body still falls during the next
    // one. That is why the resting height is read afresh afterwards instead of reusing the earlier
    // value.
    scene.world.destroy(body);
    scene.runFrames(30);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    EXPECT_LT(box.transform().position().y, fallen) << "still fell during the destroy frame";
    const float stopped = box.transform().position().y;
    scene.runFrames(30);
    EXPECT_FLOAT_EQ(box.transform().position().y, stopped);
    EXPECT_EQ(scene.physics.rigidbodyCount(), 0u);
    EXPECT_EQ(scene.physics.colliderCount(), 1u);
}

TEST(Bodies, NotSimulatedBodyStandsStillAndPropertiesSetBeforeItExistsAreKept) {
    PhysicsScene scene;
    GameObject& box = scene.world.createObject("box");
    // While the object is inactive there is no simulated body yet, so the setters below must store
    // their values and apply them on activation.
    box.setActive(false);
    box.addComponent<BoxCollider2D>();
    auto& body = box.addComponent<Rigidbody2D>();
    body.setVelocity({1.0f, 0.0f});
    body.setGravityScale(0.0f);
    body.setSimulated(false);
    box.setActive(true);
    scene.runFrames(30);
    EXPECT_FLOAT_EQ(box.transform().position().x, 0.0f);
    // A body that is not simulated also takes its collider out of queries, though the object sits
    // right at this point.
    EXPECT_EQ(scene.physics.overlapCircle({0.0f, 0.0f}, 0.1f), nullptr);
    body.setSimulated(true);
    scene.runFrames(30);
    // At the stored 1 m/s, half a second covers about 0.5 m, so the velocity set before activation
    // has survived the pause.
    EXPECT_GT(box.transform().position().x, 0.3f);
}

TEST(Bodies, BadCallsAreRefusedWithAWarning) {
    PhysicsScene scene;
    GameObject& box = scene.crate("box", {0.0f, 0.0f});
    auto& body = *box.getComponent<Rigidbody2D>();
    LogCapture log;
    // Zero mass and a negative size are refused, and the earlier values stay in force.
    body.setMass(0.0f);
    box.getComponent<BoxCollider2D>()->setSize({-1.0f, 1.0f});
    EXPECT_FLOAT_EQ(body.mass(), 0.7f);
    EXPECT_EQ(box.getComponent<BoxCollider2D>()->size(), (Vec2{1.0f, 1.0f}));
    // A disabled body cannot be pushed, so the impulse is dropped with a warning.
    body.setEnabled(false);
    body.addForce({1.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_TRUE(log.contains("mass must be positive", LogLevel::Warning));
    EXPECT_TRUE(log.contains("size must be positive", LogLevel::Warning));
    EXPECT_TRUE(log.contains("addForce", LogLevel::Warning));
}

}  // namespace
}  // namespace leap
