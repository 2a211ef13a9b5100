/*
 * Pins down when a world calls component hooks, when destroyed objects and components stop being
 * reachable, how lookups treat inactive objects, and how a child's transform follows its parent.
 * The tests build a World by hand, change objects between or during calls to step(), and compare a
 * shared log, counters or Ref handles with what is expected. Awake and enable arrive without a
 * step, while start, the updates and the final end of destroyed things need one. Logs and flags
 * that components point to are declared before the World, so they outlive the components writing
 * to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/world.hpp"

namespace leap {
namespace {

// Real seconds per step at 60 Hz. Game time advances by this times the time scale, so a scale of 2
// gives 1/30 s per step.
constexpr float kFrame = 1.0f / 60.0f;

// Appends its object's name and a hook label to a log it does not own, for example "a:awake".
// Comparing the whole log catches missing, extra and misplaced calls alike. Fixed updates are not
// noted, so the expected lists do not depend on how many physics steps a frame holds.
class Recorder final : public Component {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void awake() override { log_->push_back(std::string(name()) + ":awake"); }
    void onEnable() override { log_->push_back(std::string(name()) + ":enable"); }
    void onDisable() override { log_->push_back(std::string(name()) + ":disable"); }
    void start() override { log_->push_back(std::string(name()) + ":start"); }
    void update() override { log_->push_back(std::string(name()) + ":update"); }
    void lateUpdate() override { log_->push_back(std::string(name()) + ":late"); }
    void onDestroy() override { log_->push_back(std::string(name()) + ":destroy"); }

    Ref<GameObject> wired;

private:
    std::vector<std::string>* log_;
};

TEST(Lifecycle, HooksRunInEngineOrder) {
    std::vector<std::string> log;
    World world;
    GameObject& object = world.createObject("a");
    object.addComponent<Recorder>(&log);
    world.step(kFrame);
    // Destroying between steps does not cut the next frame short: update and late update run once
    // more, and disable and destroy come after them.
    world.destroy(object);
    world.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late",
                                             "a:update", "a:late", "a:disable", "a:destroy"}));
}

// A component added under an inactive parent gets no hook, not even awake, until the whole chain
// above it is active. The child's own flag stays true meanwhile; activeInHierarchy() is what
// combines it with the parent's.
TEST(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    std::vector<std::string> log;
    World world;
    GameObject& parent = world.createObject("p");
    parent.setActive(false);
    GameObject& child = world.createObject("c", &parent.transform());
    child.addComponent<Recorder>(&log);
    world.step(kFrame);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    // No step runs between these calls, so the hooks must come from setActive() itself. The second
    // activation brings enable without another awake, and start is absent because it waits for a
    // frame.
    parent.setActive(true);
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:enable"}));
}

// The reference is assigned after addComponent() has returned, so awake can see it only if
// instantiate() holds awake back until the builder is done. Run from addComponent(), awake would
// find an empty target.
TEST(Lifecycle, PrefabAwakeSeesReferencesWiredByTheBuilder) {
    bool sawReference = false;
    World world;
    class Wired final : public Component {
    public:
        explicit Wired(bool* saw) : saw_(saw) {}
        void awake() override { *saw_ = static_cast<bool>(target); }
        Ref<GameObject> target;

    private:
        bool* saw_;
    };
    const Prefab prefab("thing", [&](World& w) -> GameObject& {
        GameObject& root = w.createObject("thing");
        auto& wired = root.addComponent<Wired>(&sawReference);
        wired.target = w.createObject("part", &root.transform());
        return root;
    });
    // The two-component position leaves z at 0, and it is applied to the root the builder returns.
    GameObject& made = world.instantiate(prefab, {3.0f, 4.0f}, 0.0f);
    EXPECT_TRUE(sawReference);
    EXPECT_EQ(made.transform().position(), (Vec3{3.0f, 4.0f, 0.0f}));
    EXPECT_NE(made.transform().find("part"), nullptr);
}

TEST(Lifecycle, DisabledComponentGetsNoUpdate) {
    std::vector<std::string> log;
    World world;
    auto& recorder = world.createObject("a").addComponent<Recorder>(&log);
    recorder.setEnabled(false);
    // Drops the awake, enable and disable logged so far. What follows then shows that start is
    // still owed after a disable before the first frame, and that awake is not repeated.
    log.clear();
    world.step(kFrame);
    EXPECT_TRUE(log.empty());
    recorder.setEnabled(true);
    world.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a:enable", "a:start", "a:update", "a:late"}));
}

// Destroying a parent takes its child and the child's transform along, but the handles stay true
// for the rest of the frame, so code running later in that frame can still use the objects.
TEST(Destruction, HandlesTurnFalseAtTheEndOfTheFrame) {
    World world;
    GameObject& parent = world.createObject("parent");
    GameObject& child = world.createObject("child", &parent.transform());
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Transform> childTransform = &child.transform();

    class DestroysInUpdate final : public Component {
    public:
        void update() override {
            // The handle turns false once the victim is gone, so a later update would not destroy
            // it again.
            if (victim) {
                destroy(*victim);
                // Read right after destroy(), inside the same update: the object is marked but
                // still there.
                stillThere = static_cast<bool>(victim);
            }
        }
        Ref<GameObject> victim;
        bool stillThere = false;
    };
    auto& killer = world.createObject("killer").addComponent<DestroysInUpdate>();
    killer.victim = parentRef;
    world.step(kFrame);
    EXPECT_TRUE(killer.stillThere);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(world.findPath("parent"), nullptr);
}

TEST(Destruction, TimedDestroyWaitsForGameTime) {
    World world;
    Ref<GameObject> object = world.createObject("temp");
    // The delay is game time. At scale 2 a frame is 1/30 s, so 0.5 s takes 15 frames: after 14
    // about 0.467 s have passed and the object must still exist.
    world.destroy(*object, 0.5f);
    world.timeState().timeScale = 2.0f;
    for (int i = 0; i < 14; ++i) {
        world.step(kFrame);
    }
    EXPECT_TRUE(object);
    // The 15th frame lands right on 0.5 s; a 16th leaves room for float rounding.
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_FALSE(object);
}

// Destroying a component ends that component alone: the object reference is still used after the
// step, and the lookup on it returns null.
TEST(Destruction, DestroyingAComponentKeepsItsObject) {
    std::vector<std::string> log;
    World world;
    GameObject& object = world.createObject("a");
    Ref<Recorder> recorder = &object.addComponent<Recorder>(&log);
    world.destroy(*recorder);
    world.step(kFrame);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(log.back(), "a:destroy");
}

TEST(Find, ObjectsByTypeAndPath) {
    std::vector<std::string> log;
    World world;
    GameObject& canvas = world.createObject("Canvas");
    GameObject& menu = world.createObject("Menu", &canvas.transform());
    menu.addComponent<Recorder>(&log);
    // Deactivating the menu hides its component from type searches unless they are passed true.
    // Lookup by path takes no notice of the active state.
    menu.setActive(false);
    EXPECT_EQ(world.findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.findObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(world.findPath("Canvas/Menu"), &menu);
    EXPECT_EQ(menu.path(), "Canvas/Menu");
    EXPECT_EQ(canvas.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(canvas.getComponentInChildren<Recorder>(true), nullptr);
}

// Answers are remembered per object; every change to its components must show at once.
TEST(Find, GetComponentFollowsComponentsAddedAndDestroyed) {
    class Shape : public Component {};
    class Box final : public Shape {};
    class Circle final : public Shape {};
    World world;
    GameObject& object = world.createObject("a");
    // Asking before anything is added makes the object remember two misses. Adding the box must
    // drop both, the one for its base class Shape as well as the one for Box.
    EXPECT_EQ(object.getComponent<Shape>(), nullptr);
    EXPECT_EQ(object.getComponent<Box>(), nullptr);
    Box& box = object.addComponent<Box>();
    EXPECT_EQ(object.getComponent<Shape>(), &box);
    EXPECT_EQ(object.getComponent<Box>(), &box);
    EXPECT_EQ(object.getComponent<Circle>(), nullptr);
    Circle& circle = object.addComponent<Circle>();
    EXPECT_EQ(object.getComponent<Circle>(), &circle);
    // The box leaves lookups at once, although it is ended only in the next step. The Shape answer
    // must move from the box to the circle both now and after that step.
    world.destroy(box);
    EXPECT_EQ(object.getComponent<Box>(), nullptr) << "a component being destroyed is not found";
    EXPECT_EQ(object.getComponent<Shape>(), &circle);
    world.step(kFrame);
    EXPECT_EQ(object.getComponent<Shape>(), &circle);
    EXPECT_EQ(object.getComponents<Shape>().size(), 1u);
}

// The world stops calling a hook a class does not have; that must never cost a class that
// has one its calls, whatever else it lacks.
TEST(Lifecycle, EachHookReachesExactlyTheClassesThatHaveIt) {
    struct Counts {
        int updates = 0;
        int lateUpdates = 0;
        int fixedUpdates = 0;
    };
    class LateOnly final : public Component {
    public:
        explicit LateOnly(Counts* counts) : counts_(counts) {}
        void lateUpdate() override { ++counts_->lateUpdates; }

    private:
        Counts* counts_;
    };
    class UpdateAndFixed final : public Component {
    public:
        explicit UpdateAndFixed(Counts* counts) : counts_(counts) {}
        void update() override { ++counts_->updates; }
        void fixedUpdate() override { ++counts_->fixedUpdates; }

    private:
        Counts* counts_;
    };
    Counts late;
    Counts both;
    World world;
    GameObject& object = world.createObject("a");
    object.addComponent<LateOnly>(&late);
    auto& later = object.addComponent<UpdateAndFixed>(&both);
    // Six frames reach 0.1 s, which is five fixed steps. The disabled seventh reaches about 0.117
    // s, short of the sixth step at 0.12 s, so no fixed update is lost, while one update is: 6 + 3
    // = 9.
    for (int i = 0; i < 6; ++i) {
        world.step(kFrame);
    }
    later.setEnabled(false);
    world.step(kFrame);
    later.setEnabled(true);
    for (int i = 0; i < 3; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(late.lateUpdates, 10);
    EXPECT_EQ(both.updates, 9);
    // Ten 1/60 s frames hold eight 0.02 s steps; the disabled frame happens to hold none.
    EXPECT_EQ(both.fixedUpdates, 8);
}

// Enabling or disabling during the update pass: one added earlier than the enabler waits for
// the next frame, one added later is updated in this one, one disabled is skipped.
TEST(Lifecycle, ComponentsSwitchedDuringAPassKeepTheOrderTheyWereAddedIn) {
    // Logs its label first and then runs an optional callback, so a test can switch other
    // components from inside the update pass.
    class Logged final : public Component {
    public:
        Logged(std::vector<std::string>* log, std::string label)
            : log_(log), label_(std::move(label)) {}
        void update() override {
            log_->push_back(label_);
            if (onUpdate) {
                onUpdate();
            }
        }
        std::function<void()> onUpdate;

    private:
        std::vector<std::string>* log_;
        std::string label_;
    };
    std::vector<std::string> log;
    World world;
    GameObject& object = world.createObject("a");
    auto& first = object.addComponent<Logged>(&log, "first");
    auto& second = object.addComponent<Logged>(&log, "second");
    auto& third = object.addComponent<Logged>(&log, "third");
    world.step(kFrame);
    first.setEnabled(false);
    third.setEnabled(false);
    // When second runs, the pass is already beyond first's place but has not reached third's. That
    // gives "second", "third" now, and first joins in the next frame.
    second.onUpdate = [&] {
        first.setEnabled(true);
        third.setEnabled(true);
    };
    log.clear();
    world.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "third"}));
    // First is back in its old place ahead of second, and third is switched off just before its
    // turn, so it is skipped in the same pass.
    second.onUpdate = [&] { third.setEnabled(false); };
    log.clear();
    world.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(TransformHierarchy, WorldPositionFollowsParentRotationAndScale) {
    World world;
    GameObject& parent = world.createObject("parent");
    parent.transform().setPosition({10.0f, 0.0f});
    parent.transform().setLocalRotation(90.0f);
    parent.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& child = world.createObject("child", &parent.transform());
    child.transform().setLocalPosition({1.0f, 0.0f});
    // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0),
    // turned by 90 degrees (0, 2), and moved by (10, 0) it ends at (10, 2).
    const Vec3 position = child.transform().position();
    EXPECT_NEAR(position.x, 10.0f, 1e-5f);
    EXPECT_NEAR(position.y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child.transform().lossyScale().x, 2.0f);

    // Detaching keeps the world placement, so the parent's factor of 2 has to move into the
    // child's own local scale.
    child.transform().setParent(nullptr);
    EXPECT_NEAR(child.transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child.transform().localScale().x, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace leap
