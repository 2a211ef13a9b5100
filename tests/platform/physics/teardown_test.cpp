#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/collision_2d.hpp"
#include "platform/physics/physics_scene.hpp"

// Contacts ended from inside the hooks that report them, and by the world ending. The
// assertions say what is delivered; the sanitizer build checks that no hook reaches an
// object, collider or contact that is already gone.
namespace leap {
namespace {

using test::PhysicsScene;

using SharedLog = std::shared_ptr<std::vector<std::string>>;

/// Logs "<hook>:<own name>:<other's name>" to a log that outlives the world, and checks that
/// the contact's colliders are the two objects'.
class SharedContactLog : public Component {
public:
    SharedLog log;

    void onCollisionEnter2D(const Collision2D& c) override { add("Enter", c); }
    void onCollisionStay2D(const Collision2D& c) override { add("Stay", c); }
    void onCollisionExit2D(const Collision2D& c) override { add("Exit", c); }

protected:
    virtual void add(const char* hook, const Collision2D& c) {
        EXPECT_EQ(&c.collider->gameObject(), c.gameObject);
        EXPECT_EQ(&c.otherCollider->gameObject(), &gameObject());
        log->push_back(std::string(hook) + ":" + std::string(gameObject().name()) + ":" +
                       std::string(c.gameObject->name()));
    }
};

/// Hides its own object from inside its first Stay hook, ending every contact it has.
class HideOnStay final : public SharedContactLog {
private:
    void add(const char* hook, const Collision2D& c) override {
        SharedContactLog::add(hook, c);
        if (std::string(hook) == "Stay" && gameObject().activeSelf()) {
            gameObject().setActive(false);
        }
    }
};

/// Three boxes dropping onto one floor, each logging its contacts.
struct Crates {
    SharedLog log;
    PhysicsScene scene;
    GameObject& floor = scene.ground("floor", {0.0f, 0.0f}, {8.0f, 1.0f});
    std::vector<GameObject*> boxes;

    explicit Crates(SharedLog shared = std::make_shared<std::vector<std::string>>())
        : log(std::move(shared)) {
        for (int i = 0; i < 3; ++i) {
            GameObject& box = scene.crate("box" + std::to_string(i),
                                          {-2.0f + 2.0f * static_cast<float>(i), 1.0f});
            box.addComponent<SharedContactLog>().log = log;
            boxes.push_back(&box);
        }
    }
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& entry : *log) {
            n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST(ContactTeardown, HidingAnObjectInItsStayHookEndsEachOfItsContactsOnce) {
    Crates s;
    s.floor.addComponent<HideOnStay>().log = s.log;
    ASSERT_TRUE(s.scene.runUntil([&] { return !s.floor.activeSelf(); }));
    s.scene.runFrames(30);
    for (const GameObject* box : s.boxes) {
        const std::string name(box->name());
        EXPECT_EQ(s.count("Exit:" + name + ":floor"), 1) << name;
        EXPECT_EQ(s.count("Exit:floor:" + name), 0) << "an inactive object hears nothing";
    }
    EXPECT_EQ(s.count("Stay:floor"), 1) << "the floor's first Stay hides it";
    const std::vector<std::string> settled = *s.log;
    s.scene.runFrames(10);
    EXPECT_EQ(*s.log, settled) << "the boxes fall on, touching nothing";
}

TEST(ContactTeardown, WorldEndingWhileBodiesTouchReportsNothingMore) {
    const SharedLog log = std::make_shared<std::vector<std::string>>();
    std::size_t touching = 0;
    {
        Crates s(log);
        s.floor.addComponent<SharedContactLog>().log = log;
        ASSERT_TRUE(s.scene.runUntil([&] { return s.count("Stay:floor") >= 9; }));
        touching = log->size();
    }
    EXPECT_EQ(log->size(), touching) << "no hook runs on objects the world is ending";
}

TEST(ContactTeardown, DestroyingBothSidesInsideTheEnterHookEndsTheContactAtTheFrameEnd) {
    Crates s;
    class DestroyBoth final : public SharedContactLog {
        void add(const char* hook, const Collision2D& c) override {
            SharedContactLog::add(hook, c);
            if (std::string(hook) == "Enter") {
                world().destroy(*c.gameObject);
                world().destroy(gameObject());
            }
        }
    };
    s.boxes[1]->addComponent<DestroyBoth>().log = s.log;
    ASSERT_TRUE(s.scene.runUntil([&] { return s.count("Enter:box1:floor") > 0; }));
    s.scene.runFrames(30);
    EXPECT_EQ(s.scene.physics.colliderCount(), 2u) << "the floor went with box1";
    for (const char* box : {"box0", "box2"}) {
        const std::string pair = std::string(box) + ":floor";
        EXPECT_EQ(s.count("Exit:" + pair), s.count("Enter:" + pair)) << "what began has ended";
        EXPECT_LE(s.count("Exit:" + pair), 1);
    }
}

}  // namespace
}  // namespace leap
