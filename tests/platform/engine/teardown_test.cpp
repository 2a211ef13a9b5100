/*
 * Checks what becomes of suspended coroutines when their component, its object or the whole world
 * goes away. The component's routines append to a log around their suspension points, and the
 * tests step the world, then compare the log and, in places, the number of live routines. A line
 * that appears after an owner has ended shows that a routine was resumed when it should not have
 * been.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.hpp"

// Routines that end their own owner or outlive the world. The assertions say what must
// happen; the sanitizer build checks that no coroutine frame is touched after it is gone.
namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Writes to a log outside the world, so the record survives the component.
class SelfEnding final : public Component {
public:
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    Routine hideOwnObjectThenGoOn() {
        // The string lives in the coroutine frame, so logging it after setActive(false) needs that
        // frame to survive hiding its own object.
        const std::string local = "still here";
        co_await nextFrame();
        gameObject().setActive(false);
        log->push_back(local);
        co_await nextFrame();
        log->push_back("resumed after hiding");
    }
    Routine stopAllThenGoOn() {
        co_await nextFrame();
        // The calling routine is among those stopped, yet its frame must last until the next
        // co_await, because the code below still runs in it.
        stopAllRoutines();
        log->push_back("after stopAll");
        co_await nextFrame();
        log->push_back("resumed after stopAll");
    }
    Routine destroyOwnerThenGoOn() {
        co_await nextFrame();
        world().destroy(gameObject());
        log->push_back("after destroy");
        co_await nextFrame();
        log->push_back("resumed after destroy");
    }
    // The name is taken by value so that the frame owns it. With a reference, the temporary made
    // for "lone child" would be gone before the wait ends.
    Routine childOf(std::string name) {
        co_await waitForSeconds(1.0f);
        log->push_back(name);
    }
    Routine parentOfChildren() {
        // The parent stays suspended until the child finishes, so the children run one after the
        // other, a second each.
        co_await childOf("first child");
        co_await childOf("second child");
        log->push_back("parent end");
    }
};

struct SelfEndingCase {
    const char* name;
    Routine (SelfEnding::*routine)();
    std::vector<std::string> log;
};

// PrintToStringParamName builds the test name from this output, so each name must be unique and
// made of characters allowed in a test name.
void PrintTo(const SelfEndingCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutineEndingItsOwner : public ::testing::TestWithParam<SelfEndingCase> {};

// The routine that ends its owner runs on to its next wait and is never resumed again.
TEST_P(RoutineEndingItsOwner, RunsToItsNextWaitAndNeverResumes) {
    const SelfEndingCase& c = GetParam();
    World world;
    auto& owner = world.createObject("owner").addComponent<SelfEnding>();
    // Copied before the first step, because in the destroy case owner dangles afterwards and the
    // log can only be reached through this pointer.
    const std::shared_ptr<std::vector<std::string>> log = owner.log;
    owner.startRoutine((owner.*c.routine)());
    // One wait is enough to reach the ending call; the remaining frames give a wrongly kept
    // routine the chance to resume and log its second line.
    for (int i = 0; i < 5; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(*log, c.log);
    EXPECT_EQ(world.routines().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Teardown, RoutineEndingItsOwner,
    ::testing::Values(
        SelfEndingCase{"HidesItsObject", &SelfEnding::hideOwnObjectThenGoOn, {"still here"}},
        SelfEndingCase{"StopsAllRoutines", &SelfEnding::stopAllThenGoOn, {"after stopAll"}},
        SelfEndingCase{"DestroysItsObject", &SelfEnding::destroyOwnerThenGoOn, {"after destroy"}}),
    ::testing::PrintToStringParamName());

TEST(Teardown, WorldEndingWithRoutinesSuspendedInChildrenEndsThemAll) {
    const auto log = std::make_shared<std::vector<std::string>>();
    {
        World world;
        for (int i = 0; i < 3; ++i) {
            auto& owner =
                world.createObject("owner" + std::to_string(i)).addComponent<SelfEnding>();
            owner.log = log;
            owner.startRoutine(owner.parentOfChildren());
            owner.startRoutine(owner.childOf("lone child"));
        }
        // One frame is far shorter than the one-second waits, so each child is still suspended
        // when the world goes out of scope.
        world.step(kFrame);
        EXPECT_EQ(world.routines().count(), 9u) << "three parents, their children, three more";
    }
    EXPECT_TRUE(log->empty()) << "nothing resumes while the world ends";
}

TEST(Teardown, OwnerDestroyedWhileItsRoutineAwaitsAChildEndsBoth) {
    World world;
    auto& owner = world.createObject("owner").addComponent<SelfEnding>();
    const std::shared_ptr<std::vector<std::string>> log = owner.log;
    owner.startRoutine(owner.parentOfChildren());
    // 70 frames are about 1.17 seconds: past the first child's wait, but short of the second's,
    // which would end at about 2 seconds.
    for (int i = 0; i < 70; ++i) {
        world.step(kFrame);
    }
    ASSERT_EQ(*log, (std::vector<std::string>{"first child"}));
    world.destroy(owner.gameObject());
    // The 120 further frames bring the total to about 3.2 seconds, well past the moment when the
    // second child would have logged.
    for (int i = 0; i < 120; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(*log, (std::vector<std::string>{"first child"}));
    EXPECT_EQ(world.routines().count(), 0u);
}

}  // namespace
}  // namespace leap
