/*
 * Checks which contact hooks are called, in what order and on which objects, as colliders meet,
 * stay together and part. The usual set-up drops a crate onto a floor or through a trigger zone,
 * records the hooks with ContactRecorder and runs the scene until a certain event appears. A pair
 * gets one Enter, a Stay for each later step and one Exit, even if it ends by disabling,
 * destroying or a layer change. Timing matters: disabling a collider or deactivating its object
 * delivers the Exit inside the call, while a destroy waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics/contact_recorder.hpp"
#include "platform/physics/physics_scene.hpp"

namespace leap {
namespace {

using test::ContactRecorder;
using test::PhysicsScene;

// Members are initialised in the order written, so scene has to stay first and each object has to
// come before the recorder added to it. The box starts one unit above its resting height of 1.
struct Landed {
    PhysicsScene scene;
    GameObject& floor = scene.ground("floor", {0.0f, 0.0f}, {4.0f, 1.0f});
    GameObject& box = scene.crate("box", {0.0f, 2.0f});
    ContactRecorder& floorLog = floor.addComponent<ContactRecorder>();
    ContactRecorder& boxLog = box.addComponent<ContactRecorder>();

    /// Drops the box until it has touched the floor for a few steps.
    void land() {
        // Stay comes once per step, so five of them mean that the contact has lasted for at least
        // five steps after its Enter.
        ASSERT_TRUE(scene.runUntil([&] { return boxLog.count("CollisionStay") >= 5; }));
    }
};

TEST(Contacts, BoxLandingOnStaticBoxGetsEnterThenStayEveryStep) {
    Landed s;
    ASSERT_TRUE(s.scene.runUntil([&] { return s.boxLog.count("CollisionEnter") == 1; }));
    const std::uint64_t enteredAt = s.scene.fixedSteps();
    // The whole history is compared, so the step that reports the Enter must not report a Stay as
    // well.
    EXPECT_EQ(s.floorLog.events, std::vector<std::string>{"CollisionEnter:box"});
    EXPECT_EQ(s.boxLog.events, std::vector<std::string>{"CollisionEnter:floor"});

    const Collision2D& hit = s.boxLog.collisions.front();
    EXPECT_EQ(hit.gameObject, &s.floor);
    // The floor has no rigidbody, so the other side's pointer is null, while otherRigidbody is the
    // receiver's own body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, s.box.getComponent<Rigidbody2D>());
    // The velocity is the other's minus the receiver's: 0 - (-v) = v. After a fall of one unit v
    // is about 4.4, and the floor's record holds the same value with the sign turned.
    EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "seen from the box, the floor rushes up";
    EXPECT_FLOAT_EQ(s.floorLog.collisions.front().relativeVelocity.y, -hit.relativeVelocity.y);
    ASSERT_GT(hit.contactCount, 0);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-4f) << "normal points at the receiver";
    // The contact lies on the floor's top face, half a unit above its centre.
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_NEAR(s.floorLog.collisions.front().contacts[0].normal.y, -1.0f, 1e-4f);

    s.scene.runFrames(60);
    const auto steps = static_cast<int>(s.scene.fixedSteps() - enteredAt);
    // The count must match the steps exactly, so Stay has to keep coming even once the box lies
    // still.
    EXPECT_EQ(s.boxLog.count("CollisionStay"), steps);
    EXPECT_EQ(s.floorLog.count("CollisionStay"), steps);
    EXPECT_EQ(s.boxLog.count("CollisionExit"), 0);
    EXPECT_NEAR(s.box.transform().position().y, 1.0f, 0.02f) << "rests on the floor's top";
}

enum class LiftWay { Teleport, Impulse };

void PrintTo(LiftWay way, std::ostream* out) {
    *out << (way == LiftWay::Teleport ? "Teleport" : "Impulse");
}

// Runs the same checks for a contact ended by a jump of the transform and for one ended by the
// motion of the body.
class LiftAway : public ::testing::TestWithParam<LiftWay> {};

TEST_P(LiftAway, SeparationEndsWithExitToBothAndNoMoreStay) {
    Landed s;
    s.land();
    auto& body = *s.box.getComponent<Rigidbody2D>();
    if (GetParam() == LiftWay::Teleport) {
        s.box.transform().setPosition({0.0f, 10.0f});
    } else {
        // An impulse of mass times 8 gives an upward speed of 8, so the box rises for about 0.8
        // seconds.
        body.addForce({0.0f, 0.7f * 8.0f}, ForceMode2D::Impulse);
    }
    ASSERT_TRUE(s.scene.runUntil([&] { return s.boxLog.count("CollisionExit") == 1; }, 30));
    // Three more frames would show a late Stay or a second Exit, and are too few for the box to
    // come down and touch again.
    s.scene.runFrames(3);
    EXPECT_EQ(s.boxLog.folded(),
              (std::vector<std::string>{"CollisionEnter:floor", "CollisionStay:floor",
                                        "CollisionExit:floor"}));
    EXPECT_EQ(
        s.floorLog.folded(),
        (std::vector<std::string>{"CollisionEnter:box", "CollisionStay:box", "CollisionExit:box"}));
    // The colliders have parted by the time of the Exit, so it carries no contact points.
    EXPECT_EQ(s.boxLog.collisions.back().contactCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Contacts, LiftAway, ::testing::Values(LiftWay::Teleport, LiftWay::Impulse),
                         ::testing::PrintToStringParamName());

TEST(Contacts, TriggerReportsEnterStayExitWithTheOtherColliderAndDoesNotStopTheBody) {
    PhysicsScene scene;
    GameObject& zone = scene.ground("zone", {0.0f, 0.0f}, {4.0f, 1.0f});
    zone.getComponent<BoxCollider2D>()->setIsTrigger(true);
    GameObject& box = scene.crate("box", {0.0f, 2.0f});
    auto& zoneLog = zone.addComponent<ContactRecorder>();
    auto& boxLog = box.addComponent<ContactRecorder>();

    ASSERT_TRUE(scene.runUntil([&] { return boxLog.count("TriggerExit") == 1; }));
    const std::vector<std::string> expectBox{"TriggerEnter:zone", "TriggerStay:zone",
                                             "TriggerExit:zone"};
    EXPECT_EQ(boxLog.folded(), expectBox);
    EXPECT_EQ(zoneLog.folded(),
              (std::vector<std::string>{"TriggerEnter:box", "TriggerStay:box", "TriggerExit:box"}));
    // Half the zone and half the crate add up to 1, so the overlap ends near y = -1. Getting there
    // at all shows that the zone did not hold the box up.
    EXPECT_LT(box.transform().position().y, -0.9f);
}

TEST(Contacts, TwoTriggersMeetEachOther) {
    PhysicsScene scene;
    GameObject& zone = scene.ground("zone", {0.0f, 0.0f}, {4.0f, 1.0f});
    zone.getComponent<BoxCollider2D>()->setIsTrigger(true);
    GameObject& box = scene.crate("box", {0.0f, 2.0f});
    // With both colliders set as triggers there is nothing solid in the pair, but it must still be
    // reported.
    box.getComponent<BoxCollider2D>()->setIsTrigger(true);
    auto& boxLog = box.addComponent<ContactRecorder>();
    ASSERT_TRUE(scene.runUntil([&] { return boxLog.count("TriggerExit") == 1; }));
    EXPECT_EQ(boxLog.count("TriggerEnter"), 1);
}

TEST(Contacts, KinematicTriggerMovedByItsTransformMeetsStaticColliders) {
    PhysicsScene scene;
    scene.ground("platform", {5.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& zone = scene.world.createObject("zone");
    zone.addComponent<BoxCollider2D>().setIsTrigger(true);
    zone.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    auto& zoneLog = zone.addComponent<ContactRecorder>();

    // 100 moves of 0.1 take the zone from x = 0 to 10, through the platform at 5 and out again.
    // Neither side is dynamic and the zone is moved by its transform alone, yet the pair has to be
    // noticed.
    for (int i = 0; i < 100; ++i) {
        zone.transform().translate({0.1f, 0.0f});
        scene.world.step(test::kFrame);
    }
    EXPECT_EQ(zoneLog.folded(),
              (std::vector<std::string>{"TriggerEnter:platform", "TriggerStay:platform",
                                        "TriggerExit:platform"}));
}

TEST(Contacts, CollidersWithoutRigidbodiesNeverMeet) {
    PhysicsScene scene;
    GameObject& a = scene.ground("a", {0.0f, 0.0f}, {2.0f, 2.0f});
    // The two boxes overlap from the start, from x = -0.5 to 1, so the empty log comes from the
    // lack of a rigidbody and not from distance.
    scene.ground("b", {0.5f, 0.0f}, {2.0f, 2.0f});
    auto& log = a.addComponent<ContactRecorder>();
    scene.runFrames(10);
    EXPECT_TRUE(log.events.empty());
}

enum class Removal { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

void PrintTo(Removal removal, std::ostream* out) {
    switch (removal) {
        case Removal::DisableCollider:
            *out << "DisableCollider";
            break;
        case Removal::DeactivateObject:
            *out << "DeactivateObject";
            break;
        case Removal::DestroyObject:
            *out << "DestroyObject";
            break;
        case Removal::DestroyCollider:
            *out << "DestroyCollider";
            break;
    }
}

class RemovedMidContact : public ::testing::TestWithParam<Removal> {};

TEST_P(RemovedMidContact, EndsWithExitToBothSidesAndNoStayAfterwards) {
    Landed s;
    s.land();
    auto& collider = *s.box.getComponent<BoxCollider2D>();
    // The sizes are taken before the removal so that an Exit delivered inside the call can be told
    // from the earlier entries.
    const std::size_t floorBefore = s.floorLog.events.size();
    const std::size_t boxBefore = s.boxLog.events.size();
    switch (GetParam()) {
        case Removal::DisableCollider:
            collider.setEnabled(false);
            break;
        case Removal::DeactivateObject:
            s.box.setActive(false);
            break;
        case Removal::DestroyObject:
            s.scene.world.destroy(s.box);
            break;
        case Removal::DestroyCollider:
            s.scene.world.destroy(collider);
            break;
    }
    // The two destroys cannot be checked yet, because their Exit comes only with the next frame.
    const bool deferred =
        GetParam() == Removal::DestroyObject || GetParam() == Removal::DestroyCollider;
    if (!deferred) {
        ASSERT_EQ(s.floorLog.events.size(), floorBefore + 1) << "delivered at once";
        EXPECT_EQ(s.floorLog.events.back(), "CollisionExit:box");
    }
    // A destroy lands at the end of the frame, so that frame's steps may still Stay.
    s.scene.runFrames(1);
    EXPECT_EQ(s.floorLog.events.back(), "CollisionExit:box");
    EXPECT_EQ(s.floorLog.count("CollisionExit"), 1);

    const std::vector<std::string> floorAfter = s.floorLog.events;
    s.scene.runFrames(30);
    EXPECT_EQ(s.floorLog.events, floorAfter) << "no Stay once the pair has ended";
    // DestroyObject has no branch here: the box's recorder went with the object, so boxLog no
    // longer refers to anything that may be read.
    if (GetParam() == Removal::DisableCollider || GetParam() == Removal::DestroyCollider) {
        EXPECT_EQ(s.boxLog.events.back(), "CollisionExit:floor");
        EXPECT_EQ(s.boxLog.count("CollisionExit"), 1);
    } else if (GetParam() == Removal::DeactivateObject) {
        EXPECT_EQ(s.boxLog.events.size(), boxBefore) << "an inactive object hears nothing";
    }
    // Only the floor's collider is left in the count, so a disabled or inactive collider is not
    // counted either.
    EXPECT_EQ(s.scene.physics.colliderCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Contacts, RemovedMidContact,
                         ::testing::Values(Removal::DisableCollider, Removal::DeactivateObject,
                                           Removal::DestroyObject, Removal::DestroyCollider),
                         ::testing::PrintToStringParamName());

enum class Destroyed { Object, Collider, ParentOfTheCollider };

void PrintTo(Destroyed what, std::ostream* out) {
    *out << (what == Destroyed::Object     ? "Object"
             : what == Destroyed::Collider ? "Collider"
                                           : "ParentOfTheCollider");
}

class DestroyedThisFrame : public ::testing::TestWithParam<Destroyed> {};

// A destroy lands at the end of the frame, after that frame's steps; what it removes must
// already be out of them, so a run that ends with a destroy hands nothing to the next.
TEST_P(DestroyedThisFrame, GetsNoMoreStayOnlyItsExitAndNoPendingEnter) {
    PhysicsScene scene;
    // The floor is 8 wide so that both bodies, at x = -2 and x = 2, land on it without touching
    // each other.
    GameObject& floor = scene.ground("floor", {0.0f, 0.0f}, {8.0f, 1.0f});
    auto& floorLog = floor.addComponent<ContactRecorder>();
    // One body resting on the floor, one dropped so it touches it in the coming frame.
    auto body = [&scene](const char* name, Vec2 at) -> GameObject& {
        GameObject& root = scene.world.createObject(name);
        root.transform().setPosition(at);
        root.addComponent<Rigidbody2D>().setMass(0.7f);
        // The collider sits on a child so that it can be destroyed alone, with its own object or
        // through its parent. The floor's log therefore names the child, as in "restingShape".
        GameObject& shape =
            scene.world.createObject(std::string(name) + "Shape", &root.transform());
        shape.addComponent<BoxCollider2D>();
        return root;
    };
    GameObject& resting = body("resting", {-2.0f, 2.0f});
    ASSERT_TRUE(scene.runUntil([&] { return floorLog.count("CollisionStay") >= 5; }));
    GameObject& arriving = body("arriving", {2.0f, 1.0f + 0.01f});
    // The body starts 0.01 above its resting height and falls 0.04 in a step of 0.02 seconds, so
    // without the destroy it would touch the floor in the next step.
    arriving.getComponent<Rigidbody2D>()->setVelocity({0.0f, -2.0f});
    const std::vector<std::string> before = floorLog.events;

    // Both bodies are marked before the frame runs, so its steps take place between the destroy
    // calls and the actual removal.
    for (GameObject* target : {&resting, &arriving}) {
        GameObject& shape = target->transform().getChild(0)->gameObject();
        switch (GetParam()) {
            case Destroyed::Object:
                scene.world.destroy(shape);
                break;
            case Destroyed::Collider:
                scene.world.destroy(*shape.getComponent<BoxCollider2D>());
                break;
            case Destroyed::ParentOfTheCollider:
                scene.world.destroy(*target);
                break;
        }
    }
    scene.runFrames(1);
    std::vector<std::string> expected = before;
    // The resting body adds its Exit and no further Stay. The arriving one adds nothing, since an
    // Enter for a collider about to vanish would have no lasting contact behind it.
    expected.emplace_back("CollisionExit:restingShape");
    EXPECT_EQ(floorLog.events, expected);
    scene.runFrames(10);
    EXPECT_EQ(floorLog.events, expected);
}

INSTANTIATE_TEST_SUITE_P(Contacts, DestroyedThisFrame,
                         ::testing::Values(Destroyed::Object, Destroyed::Collider,
                                           Destroyed::ParentOfTheCollider),
                         [](const ::testing::TestParamInfo<Destroyed>& what) {
                             // Reuses PrintTo for the name, so the texts there must stay valid as
                             // parts of a test name.
                             std::ostringstream name;
                             PrintTo(what.param, &name);
                             return name.str();
                         });

/// Counts trigger entries through a hook it keeps private.
class HiddenListener : public Component {
public:
    int entered = 0;

private:
    // The override is private, but a virtual call through the base class reaches it all the same.
    void onTriggerEnter2D(Collider2D& /*other*/) override { ++entered; }
};

/// Hears what its base hears, overriding nothing itself.
class InheritedListener final : public HiddenListener {};

// Fixes at compile time which hooks are found for a class: none for one that overrides nothing,
// and the private or inherited override counts like a public one. A change that loses either stops
// the build.
static_assert(contactHooksOf<Component>() == ContactHooks::None);
static_assert(contactHooksOf<Transform>() == ContactHooks::None);
static_assert(contactHooksOf<ContactRecorder>() == ContactHooks::All);
static_assert(contactHooksOf<HiddenListener>() == ContactHooks::TriggerEnter);
static_assert(contactHooksOf<InheritedListener>() == ContactHooks::TriggerEnter);

TEST(Contacts, HooksReachListenersWhateverWayTheyOverride) {
    PhysicsScene scene;
    GameObject& zone = scene.ground("zone", {0.0f, 0.0f}, {4.0f, 1.0f});
    zone.getComponent<BoxCollider2D>()->setIsTrigger(true);
    auto& hidden = zone.addComponent<HiddenListener>();
    auto& inherited = zone.addComponent<InheritedListener>();
    // The zone gets a rigidbody of static type, so this also covers a trigger that has a body and
    // does not move.
    zone.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Static);
    GameObject& box = scene.crate("box", {0.0f, 2.0f});
    auto& boxLog = box.addComponent<ContactRecorder>();

    ASSERT_TRUE(scene.runUntil([&] { return boxLog.count("TriggerEnter") == 1; }));
    // Both listeners sit on the same object, and each must hear the one entry exactly once.
    EXPECT_EQ(hidden.entered, 1);
    EXPECT_EQ(inherited.entered, 1);
}

/// Turns its object's collider off from inside the hook, as a hazard does to the player.
class DisableOnEnter final : public Component {
public:
    void onTriggerEnter2D(Collider2D& /*other*/) override {
        // This runs while the Enter is still being delivered, so the pair ends in the middle of
        // its own first event.
        getComponent<BoxCollider2D>()->setEnabled(false);
    }
};

TEST(Contacts, ColliderDisabledInsideItsEnterHookStillExitsOnceForBoth) {
    PhysicsScene scene;
    GameObject& zone = scene.ground("zone", {0.0f, 0.0f}, {4.0f, 1.0f});
    zone.getComponent<BoxCollider2D>()->setIsTrigger(true);
    auto& zoneLog = zone.addComponent<ContactRecorder>();
    GameObject& box = scene.crate("box", {0.0f, 2.0f});
    box.addComponent<DisableOnEnter>();
    auto& boxLog = box.addComponent<ContactRecorder>();

    ASSERT_TRUE(scene.runUntil([&] { return zoneLog.count("TriggerExit") == 1; }));
    scene.runFrames(10);
    // Whichever of the box's components hears the Enter first, both recorders must see it before
    // the Exit. No Stay may come between them, as the pair is over before the next step.
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"TriggerEnter:box", "TriggerExit:box"}));
    EXPECT_EQ(boxLog.events, (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
}

TEST(Contacts, HooksReachTheRigidbodysObjectForAChildCollider) {
    PhysicsScene scene;
    scene.ground("floor", {0.0f, 0.0f}, {4.0f, 1.0f});
    GameObject& body = scene.world.createObject("body");
    body.transform().setPosition({0.0f, 2.0f});
    // The body has no collider of its own, so whatever its recorder hears must come from the
    // child.
    body.addComponent<Rigidbody2D>();
    auto& bodyLog = body.addComponent<ContactRecorder>();
    GameObject& feet = scene.world.createObject("feet", &body.transform());
    feet.addComponent<BoxCollider2D>().setSize({1.0f, 0.2f});
    auto& feetLog = feet.addComponent<ContactRecorder>();

    ASSERT_TRUE(scene.runUntil([&] { return bodyLog.count("CollisionEnter") == 1; }));
    EXPECT_EQ(feetLog.count("CollisionEnter"), 1);
    EXPECT_EQ(feet.getComponent<BoxCollider2D>()->attachedRigidbody(),
              body.getComponent<Rigidbody2D>());
    scene.runFrames(30);
    // Half the child's height, 0.1, on top of the floor at 0.5 gives 0.6.
    EXPECT_NEAR(body.transform().position().y, 0.6f, 0.02f) << "the child's box holds it up";

    // Disabling the child's collider ends the contact inside the call, and both the child and the
    // rigidbody's object have heard the Exit when it returns.
    feet.getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(bodyLog.events.back(), "CollisionExit:floor");
    EXPECT_EQ(feetLog.events.back(), "CollisionExit:floor");
}

TEST(Contacts, RebuildingAFixtureMidContactKeepsTheContact) {
    Landed s;
    s.land();
    // Scale and friction are changed on either side of a live contact. The floor grows only in
    // width, so the box keeps its height and nothing really parts.
    s.floor.transform().setLocalScale({1.5f, 1.0f, 1.0f});
    s.box.getComponent<BoxCollider2D>()->setFriction(0.1f);
    s.scene.runFrames(20);
    // Still one Enter and no Exit, so listeners never notice the change, and Stay goes on as
    // before.
    EXPECT_EQ(s.boxLog.count("CollisionEnter"), 1);
    EXPECT_EQ(s.boxLog.count("CollisionExit"), 0);
    EXPECT_EQ(s.boxLog.events.back(), "CollisionStay:floor");
}

struct LayerCase {
    const char* name;
    bool ignored;
    float restsAbove;  ///< y the box must stay above, or below when ignored
};

void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.name;
}

class LayerMatrix : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerMatrix, IgnoredLayersPassThrough) {
    PhysicsScene scene;
    GameObject& floor = scene.ground("floor", {0.0f, 0.0f}, {4.0f, 1.0f});
    floor.setLayer(9);
    GameObject& box = scene.crate("box", {0.0f, 2.0f});
    box.setLayer(8);
    auto& log = box.addComponent<ContactRecorder>();
    scene.physics.ignoreLayerCollision(8, 9, GetParam().ignored);
    // Set as (8, 9) and read as (9, 8): the order of the two layers must not matter. The check
    // below shows that layer 8 still collides with itself.
    EXPECT_EQ(scene.physics.getIgnoreLayerCollision(9, 8), GetParam().ignored);
    EXPECT_FALSE(scene.physics.getIgnoreLayerCollision(8, 8));
    // In one second of free fall the box drops nearly 5 units, far below the -1 asked for. When it
    // collides it rests at 1, above the limit of 0.9.
    scene.runFrames(60);
    if (GetParam().ignored) {
        EXPECT_LT(box.transform().position().y, GetParam().restsAbove);
        EXPECT_TRUE(log.events.empty());
    } else {
        EXPECT_GT(box.transform().position().y, GetParam().restsAbove);
    }
}

INSTANTIATE_TEST_SUITE_P(Contacts, LayerMatrix,
                         ::testing::Values(LayerCase{"Colliding", false, 0.9f},
                                           LayerCase{"Ignored", true, -1.0f}),
                         ::testing::PrintToStringParamName());

// True moves the box to a layer that is already ignored; false changes the rule for the layer on
// which both objects are.
class IgnoredWhileTouching : public ::testing::TestWithParam<bool> {};

TEST_P(IgnoredWhileTouching, EndsTheContactAndTheBoxFallsThrough) {
    Landed s;
    const bool byLayerChange = GetParam();
    if (byLayerChange) {
        // Set before landing, this has no effect yet: the objects are both on layer 0, so the box
        // still comes to rest on the floor.
        s.scene.physics.ignoreLayerCollision(0, 3);
    }
    s.land();
    if (byLayerChange) {
        s.box.setLayer(3);
    } else {
        s.scene.physics.ignoreLayerCollision(0, 0);
    }
    // The Exit is checked after a few frames and not straight after the call, so this test does
    // not ask for it to be immediate.
    s.scene.runFrames(3);
    EXPECT_EQ(s.boxLog.events.back(), "CollisionExit:floor");
    s.scene.runFrames(60);
    // The box was resting at 1, so getting below -1 means that it passed through the floor.
    EXPECT_LT(s.box.transform().position().y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Contacts, IgnoredWhileTouching, ::testing::Bool());

TEST(Contacts, BadLayerCallsAreRefused) {
    PhysicsScene scene;
    LogCapture log;
    // 32 is one past the last valid layer. The call is refused with a warning, and a query with a
    // layer out of range answers false.
    scene.physics.ignoreLayerCollision(0, 32);
    EXPECT_FALSE(scene.physics.getIgnoreLayerCollision(-1, 0));
    EXPECT_TRUE(log.contains("layers 0-31", LogLevel::Warning));
    // 31 is still a valid layer, and the refused call must not have changed its pair with layer 0.
    EXPECT_FALSE(scene.physics.getIgnoreLayerCollision(0, 31));
}

}  // namespace
}  // namespace leap
