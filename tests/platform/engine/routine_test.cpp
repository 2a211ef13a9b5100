/*
 * Checks coroutines, delayed calls and fixed steps against the world's clock. A component starts a
 * Routine, which runs at once up to its first wait; later calls to step() resume it when its
 * condition or time is met. The tests count frames at known time scales to tell game time from
 * real time, and make sure that stopping, deactivating or destroying ends the waiting work. Every
 * loop of steps is bounded, so a wait that does not end fails a check instead of hanging.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/world.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Waiter final : public Component {
public:
    // Records the frame number on resuming, so a test can check the exact frame and not merely
    // that the wait ended.
    Routine waitThenMark(float seconds) {
        co_await waitForSeconds(seconds);
        done = true;
        doneAtFrame = time().frameCount();
    }
    // The first count happens inside startRoutine(), before any step, so after n steps the counter
    // stands at n + 1. It ends only by being stopped from outside.
    Routine countFrames() {
        for (;;) {
            ++frames;
            co_await nextFrame();
        }
    }
    Routine child() {
        co_await waitForSeconds(0.1f);
        log.push_back("child");
    }
    // Awaiting another routine suspends this one until that one has finished, which puts "child"
    // between the two parent entries.
    Routine parent() {
        log.push_back("parent-begin");
        co_await child();
        log.push_back("parent-end");
    }

    bool done = false;
    std::uint64_t doneAtFrame = 0;
    int frames = 0;
    std::vector<std::string> log;
};

struct ScaleCase {
    const char* name;
    float timeScale;
    // A negative count marks a wait that must not end at all.
    int framesForOneSecond;
};

// googletest finds this overload by argument type. PrintToStringParamName() builds the test's name
// from it, so the names may hold only letters, digits and underscores.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class WaitForSecondsAtScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WaitForSecondsAtScale, FollowsGameTime) {
    World world;
    world.timeState().timeScale = GetParam().timeScale;
    auto& waiter = world.createObject("w").addComponent<Waiter>();
    waiter.startRoutine(waiter.waitThenMark(1.0f));
    // One game second takes 60 frames at scale 1 and 30 at scale 2. At scale 0 the loop uses up
    // all 200 frames with the wait still pending.
    for (int i = 0; i < 200 && !waiter.done; ++i) {
        world.step(kFrame);
    }
    if (GetParam().framesForOneSecond < 0) {
        EXPECT_FALSE(waiter.done);
    } else {
        EXPECT_TRUE(waiter.done);
        EXPECT_EQ(waiter.doneAtFrame, static_cast<std::uint64_t>(GetParam().framesForOneSecond));
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, WaitForSecondsAtScale,
                         ::testing::Values(ScaleCase{"RealTime", 1.0f, 60},
                                           ScaleCase{"Double", 2.0f, 30},
                                           ScaleCase{"Paused", 0.0f, -1}),
                         ::testing::PrintToStringParamName());

/// Timers that follow each other, each started when the one before fell due.
class Timers final : public Component {
public:
    // 125 waits of 0.05 s make 6.25 s. A wait is 1.5 frames long at scale 2, so rounding each one
    // up to 2 frames would give 250 frames, or about 8.33 s.
    void waitLoop() { startRoutine(steps(125, 0.05f)); }
    // 40 waits of 0.025 real seconds make 1 s; here too a wait lasts 1.5 frames, whatever the time
    // scale.
    void realtimeWaitLoop() { startRoutine(realtimeSteps(40, 0.025f)); }
    void chainedCalls() { invoke(&Timers::chainedCall, 0.25f, "chainedCall"); }
    void routineStartedByACall() { invoke(&Timers::startSteps, 1.0f, "startSteps"); }
    void childAfterAWait() { startRoutine(parentOfSteps()); }
    void waitsBrokenByNextFrames() { startRoutine(waitThenNextFrame(10)); }

    // Negative until the chain is done; the test loop uses the sign as its stop condition. Holds
    // game or unscaled time, depending on the chain.
    double finishedAt = -1.0;

private:
    // A child run passes false for last, since setting finishedAt there would end the test before
    // the parent's closing wait.
    Routine steps(int count, float seconds, bool last = true) {
        for (int i = 0; i < count; ++i) {
            co_await waitForSeconds(seconds);
        }
        if (last) {
            finishedAt = time().time();
        }
    }
    Routine realtimeSteps(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            co_await waitForSecondsRealtime(seconds);
        }
        finishedAt = time().unscaledTime();
    }
    void chainedCall() {
        // The call that started the chain makes the first run, and each run below 40 books the
        // next: 40 delays of 0.25 s make 10 s.
        if (++calls_ < 40) {
            invoke(&Timers::chainedCall, 0.25f, "chainedCall");
        } else {
            finishedAt = time().time();
        }
    }
    // Begins from inside a delayed call that fell due at 1 s, probably between two frames. The
    // eight waits must count from the due time to end at 1 + 8 * 0.25 = 3 s.
    void startSteps() { startRoutine(steps(8, 0.25f)); }
    // 0.25 s, then three child waits, then 0.25 s again make 1.25 s. The due time has to carry
    // over into the child and back out to the parent.
    Routine parentOfSteps() {
        co_await waitForSeconds(0.25f);
        co_await steps(3, 0.25f, false);
        co_await waitForSeconds(0.25f);
        finishedAt = time().time();
    }
    Routine waitThenNextFrame(int count) {
        for (int i = 0; i < count; ++i) {
            co_await waitForSeconds(0.25f);
            co_await nextFrame();
        }
        finishedAt = time().time();
    }

    int calls_ = 0;
};

struct TimerChainCase {
    const char* name;
    void (Timers::*begin)();
    /// On the clock the chain runs on: game seconds, or real seconds for real-time waits.
    double seconds;
    bool realTime = false;
};

void PrintTo(const TimerChainCase& c, std::ostream* out) {
    *out << c.name;
}

class TimerChain : public ::testing::TestWithParam<TimerChainCase> {};

// At time scale 2 a 60 Hz frame is 1/30 game second, so none of these steps ends on a
// frame; each may end late by less than a frame, but the lateness must not add up.
TEST_P(TimerChain, EndsWithinAFrameOfItsStatedTotal) {
    const TimerChainCase c = GetParam();
    World world;
    world.timeState().timeScale = 2.0f;
    auto& timers = world.createObject("t").addComponent<Timers>();
    (timers.*c.begin)();
    // 2000 frames are about 66 game seconds at scale 2, far beyond the longest chain of 10 s.
    for (int i = 0; i < 2000 && timers.finishedAt < 0.0; ++i) {
        world.step(kFrame);
    }
    // The allowed lateness is one frame on the chain's own clock: 1/60 s of real time or 1/30 s of
    // game time. The small margin below the total absorbs rounding.
    const double frame = c.realTime ? kFrame : 2.0 * kFrame;
    EXPECT_GE(timers.finishedAt, c.seconds - 1e-6);
    EXPECT_LT(timers.finishedAt, c.seconds + frame);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, TimerChain,
    ::testing::Values(
        TimerChainCase{"WaitLoop", &Timers::waitLoop, 6.25},
        TimerChainCase{"RealtimeWaitLoop", &Timers::realtimeWaitLoop, 1.0, true},
        TimerChainCase{"ChainedDelayedCalls", &Timers::chainedCalls, 10.0},
        TimerChainCase{"RoutineStartedByADelayedCall", &Timers::routineStartedByACall, 3.0},
        TimerChainCase{"ChildRoutineBetweenWaits", &Timers::childAfterAWait, 1.25},
        // A wait after a next-frame wait counts from that frame: 8 frames and 1, ten times.
        TimerChainCase{"WaitsBrokenByNextFrames", &Timers::waitsBrokenByNextFrames, 3.0}),
    [](const ::testing::TestParamInfo<TimerChainCase>& chain) {
        return std::string(chain.param.name);
    });

TEST(Routines, StopWhenTheObjectIsDeactivated) {
    World world;
    GameObject& object = world.createObject("w");
    auto& waiter = object.addComponent<Waiter>();
    waiter.startRoutine(waiter.countFrames());
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(waiter.frames, 3);
    // Deactivation drops the routine for good. Activating the object again does not resume it, so
    // the count stays at 3: one from the start and two from the steps.
    object.setActive(false);
    object.setActive(true);
    world.step(kFrame);
    EXPECT_EQ(waiter.frames, 3);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routines, StopWhenTheOwnerIsDestroyed) {
    World world;
    auto& waiter = world.createObject("w").addComponent<Waiter>();
    waiter.startRoutine(waiter.countFrames());
    world.destroy(waiter.gameObject());
    // The owner goes at the end of this step; after the next one no routine of it may be left.
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routines, StopRoutineEndsOnlyThatOne) {
    World world;
    auto& waiter = world.createObject("w").addComponent<Waiter>();
    // Two routines share one owner, and the handle picks out which to stop. The counter keeps the
    // 1 from its start, while the other wait of 0.05 s, three frames, runs to its end.
    const RoutineHandle counting = waiter.startRoutine(waiter.countFrames());
    waiter.startRoutine(waiter.waitThenMark(0.05f));
    waiter.stopRoutine(counting);
    for (int i = 0; i < 5; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(waiter.frames, 1);
    EXPECT_TRUE(waiter.done);
}

TEST(Routines, AwaitingAChildResumesTheParentWhenItEnds) {
    World world;
    auto& waiter = world.createObject("w").addComponent<Waiter>();
    waiter.startRoutine(waiter.parent());
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"parent-begin"}));
    // The child's 0.1 s is six frames; ten leave room for the parent to go on.
    for (int i = 0; i < 10; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"parent-begin", "child", "parent-end"}));
}

TEST(Routines, FollowTheClockOfTheirOwnWorldWhileAnotherWorldLives) {
    World first;
    for (int i = 0; i < 60; ++i) {
        first.step(kFrame);
    }
    // Created last, so a clock shared through the newest world would show: its steps must not move
    // the first world's routines, and its time scale must stay 1.
    World second;
    auto& waiter = first.createObject("w").addComponent<Waiter>();
    waiter.startRoutine(waiter.waitThenMark(0.5f));
    waiter.startRoutine(waiter.parent());
    waiter.time().setTimeScale(2.0f);
    EXPECT_FLOAT_EQ(second.time().timeScale(), 1.0f);
    for (int i = 0; i < 10; ++i) {
        second.step(kFrame);
    }
    EXPECT_FALSE(waiter.done);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"parent-begin"}));
    // At scale 2 a wait of 0.5 s takes 15 frames, so it ends in frame 60 + 15 = 75. The child's
    // 0.1 s is over after three.
    for (int i = 0; i < 30 && !waiter.done; ++i) {
        first.step(kFrame);
    }
    EXPECT_EQ(waiter.doneAtFrame, 75u) << "half a second at double speed after the 60th frame";
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"parent-begin", "child", "parent-end"}));
}

TEST(Routines, WaitUntilAndRealtimeIgnoreTheTimeScale) {
    World world;
    world.timeState().timeScale = 0.0f;
    class Poller final : public Component {
    public:
        Routine run() {
            co_await waitUntil([this] { return flag; });
            co_await waitForSecondsRealtime(0.5f);
            finished = true;
        }
        bool flag = false;
        bool finished = false;
    };
    auto& poller = world.createObject("p").addComponent<Poller>();
    poller.startRoutine(poller.run());
    world.step(kFrame);
    poller.flag = true;
    // The first of these frames sees the flag and begins the 0.5 s real-time wait, which needs 30
    // more. After 29 it is still open; two further steps bring the total to 31.
    for (int i = 0; i < 29; ++i) {
        world.step(kFrame);
    }
    EXPECT_FALSE(poller.finished);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_TRUE(poller.finished);
}

TEST(Routines, WaitWhileEndOfFrameAndFixedStepResumeInTheirPhases) {
    std::vector<std::string> log;
    World world;
    class Phases final : public Component {
    public:
        explicit Phases(std::vector<std::string>* log) : log_(log) {}
        void lateUpdate() override { log_->push_back("late"); }
        Routine whileHeld() {
            co_await waitWhile([this] { return held; });
            log_->push_back("released");
        }
        Routine afterRender() {
            co_await endOfFrame();
            log_->push_back("end-of-frame");
        }
        Routine afterStep() {
            co_await fixedStep();
            steppedAt = time().frameCount();
        }
        bool held = true;
        std::uint64_t steppedAt = 0;

    private:
        std::vector<std::string>* log_;
    };
    auto& phases = world.createObject("p").addComponent<Phases>(&log);
    // Gets the first frame out of the way, so the log cleared next holds just the phases under
    // test.
    world.step(kFrame);
    log.clear();
    phases.startRoutine(phases.whileHeld());
    phases.startRoutine(phases.afterRender());
    world.timeState().timeScale = 0.0f;
    phases.startRoutine(phases.afterStep());
    // Scale 0 still gives a full frame with late update and end of frame, in that order, but no
    // fixed step. The held routine stays silent.
    world.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end-of-frame"}));
    EXPECT_EQ(phases.steppedAt, 0u) << "no physics step runs at time scale 0";

    phases.held = false;
    world.timeState().timeScale = 1.0f;
    // 0.025 s is longer than a 0.02 s fixed step, so this frame is sure to contain one. "released"
    // right before "late" shows that waitWhile resumes ahead of the late updates.
    world.step(0.025f);
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(log[log.size() - 2], "released");
    EXPECT_EQ(phases.steppedAt, world.timeState().frameCount);
}

TEST(DelayedCalls, RunOnGameTimeAndCanBeCancelled) {
    World world;
    class Caller final : public Component {
    public:
        void startLevel() { ++calls; }
        int calls = 0;
    };
    auto& caller = world.createObject("c").addComponent<Caller>();
    caller.invoke(&Caller::startLevel, 0.5f, "startLevel");
    EXPECT_TRUE(caller.isInvoking("startLevel"));
    world.timeState().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(caller.calls, 0);
    world.timeState().timeScale = 2.0f;
    // 15 frames of 1/30 s are exactly the 0.5 s asked for, which shows that the 60 paused frames
    // counted for nothing.
    for (int i = 0; i < 15; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(caller.calls, 1);
    EXPECT_FALSE(caller.isInvoking("startLevel"));

    caller.invoke(&Caller::startLevel, 0.1f, "startLevel");
    caller.cancelInvoke("startLevel");
    // 30 frames at scale 2 make one game second, well past the cancelled 0.1 s.
    for (int i = 0; i < 30; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(caller.calls, 1);
}

TEST(DelayedCalls, DieWithTheirComponent) {
    int calls = 0;
    World world;
    GameObject& object = world.createObject("c");
    auto& component = object.addComponent<Waiter>();
    component.invoke(
        "count", [&calls] { ++calls; }, 0.1f);
    // The object is gone at the end of the first step, long before the call falls due at 0.1 s,
    // about six frames in.
    world.destroy(object);
    for (int i = 0; i < 30; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(calls, 0);
}

TEST(FixedSteps, RunTwicePerWallSecondAtDoubleScaleAndStopAtZero) {
    World world;
    class Stepper final : public Component {
    public:
        void fixedUpdate() override { ++steps; }
        int steps = 0;
    };
    auto& stepper = world.createObject("s").addComponent<Stepper>();
    world.step(kFrame);  // start
    stepper.steps = 0;
    world.timeState().timeScale = 2.0f;
    // 60 frames at scale 2 make 2 s, or 100 steps of 0.02 s. The first frame's 0.0167 s held no
    // step and carries over, which keeps the total clear of a step boundary.
    for (int i = 0; i < 60; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(stepper.steps, 100);
    world.timeState().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(stepper.steps, 100);
}

}  // namespace
}  // namespace leap
