/*
 * Steps a World in frames of 1/16 s and compares an animated object's transform with poses worked
 * out by hand. The fixture gives each test a fresh world, one object with a known rest pose and an
 * Animator on it. The first state added acts as the default and is entered by the next step, which
 * shows its clip at time zero; hence counts such as 1 + 8. A state started with play() spends no
 * such frame. Stopping, hiding and the end of a one-shot must each bring the rest pose back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

// A power of two, so elapsed times add up exactly.
constexpr float kFrame = 1.0f / 16.0f;

class AnimatorTest : public ::testing::Test {
protected:
    // The member initializers have already attached the animator when this body runs, so the rest
    // pose the tests expect is the one set after attaching and before the first step.
    AnimatorTest() {
        object.transform().setLocalPosition(kRestPosition);
        object.transform().setLocalScale(kRestScale);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.step(kFrame);
        }
    }

    static constexpr Vec3 kRestPosition{1.0f, 2.0f, 0.0f};
    // A scale other than 1 shows that clips multiply the rest scale: a factor of 1.2 must read
    // 2.4, not 1.2.
    static constexpr Vec3 kRestScale{2.0f, 2.0f, 1.0f};

    // Members are built in declaration order: the world must exist before its object, and the
    // object before its component.
    World world;
    GameObject& object = world.createObject("character");
    Animator& animator = object.addComponent<Animator>();
};

TEST_F(AnimatorTest, TriggerPlaysOneShotThenReturnsToDefaultAndRestoresPose) {
    ASSERT_TRUE(animator.addState("Idle", AnimationClip::idle()));
    ASSERT_TRUE(animator.addState("Jump", AnimationClip::squashStretch(0.2f, 0.5f)));
    ASSERT_TRUE(animator.addTransition("Jump", "Jump"));
    frames(1);
    EXPECT_EQ(animator.currentState(), "Idle");

    // This only raises the trigger; the step that follows takes it and enters Jump at time zero.
    animator.setTrigger("Jump");
    frames(1);
    EXPECT_EQ(animator.currentState(), "Jump");
    // A quarter into the cycle: fully squashed.
    frames(2);
    // Two frames after entry are 0.125 s of the 0.5 s clip. Width is 2 × 1.2 = 2.4 and height 2 ×
    // 0.8 = 1.6.
    EXPECT_NEAR(object.transform().localScale().x, 2.0f * 1.2f, 1e-5f);
    EXPECT_NEAR(object.transform().localScale().y, 2.0f * 0.8f, 1e-5f);
    // Three quarters in: fully stretched.
    frames(4);
    EXPECT_NEAR(object.transform().localScale().x, 2.0f * 0.8f, 1e-5f);
    EXPECT_NEAR(object.transform().localScale().y, 2.0f * 1.2f, 1e-5f);

    // That makes eight frames since entry, or 0.5 s, the whole clip. The step that ends the
    // one-shot must also put Idle in place and restore the pose.
    frames(2);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_EQ(object.transform().localScale(), kRestScale);
    EXPECT_EQ(object.transform().localPosition(), kRestPosition);
    // The trigger was taken: the jump does not come back on its own.
    frames(16);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, LoopingPulseKeepsGoingUntilStopped) {
    ASSERT_TRUE(animator.addState("Pulse", AnimationClip::pulse(0.1f, 0.5f)));
    // Twenty cycles and a half: the peak of the pulse.
    frames(1 + 20 * 8 + 4);
    // Of the 165 frames, one enters the state, 160 are twenty cycles of eight, and the last four
    // are half a cycle, where the scale is 2 × 1.1 = 2.2.
    EXPECT_EQ(animator.currentState(), "Pulse");
    EXPECT_NEAR(object.transform().localScale().x, 2.0f * 1.1f, 1e-4f);
    EXPECT_NEAR(object.transform().localScale().y, 2.0f * 1.1f, 1e-4f);

    // The pose must be back as soon as stop() returns, without a step; the frames after it show
    // that nothing writes to the transform again.
    animator.stop();
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(object.transform().localScale(), kRestScale);
    frames(4);
    EXPECT_EQ(object.transform().localScale(), kRestScale);
}

TEST_F(AnimatorTest, HidingRestoresPoseAndShowingPlaysTheDefaultAgain) {
    ASSERT_TRUE(animator.addState("Bounce", AnimationClip::bounce(0.5f, 1.0f)));
    // One frame enters the state and eight cover 0.5 s of the 1 s bounce, which is its top.
    frames(1 + 8);
    EXPECT_NEAR(object.transform().localPosition().y, kRestPosition.y + 0.5f, 1e-5f);

    // No step runs between hiding and the checks, so deactivation itself has to stop playback and
    // restore the pose.
    object.setActive(false);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(object.transform().localPosition(), kRestPosition);

    object.setActive(true);
    // Showing costs an entry frame again. Four more frames are a quarter of the bounce, so the
    // height is 0.5 × sin(45°), about 0.354 above rest.
    frames(1 + 4);
    EXPECT_EQ(animator.currentState(), "Bounce");
    EXPECT_NEAR(object.transform().localPosition().y,
                kRestPosition.y + 0.5f * std::sin(kPi * 0.25f), 1e-5f);
}

TEST_F(AnimatorTest, MovesByOthersWhilePlayingShiftTheRestPose) {
    ASSERT_TRUE(animator.addState("Bounce", AnimationClip::bounce(0.5f, 1.0f)));
    frames(1 + 3);
    // A rigid body carries the object to the right mid-bounce.
    object.transform().setLocalPosition(object.transform().localPosition() +
                                        Vec3{3.0f, 0.0f, 0.0f});
    frames(2);
    // The outside move becomes part of the rest pose (x = 1 + 3 = 4), while the bounce's own
    // height does not: after stop() y is back at 2.
    EXPECT_NEAR(object.transform().localPosition().x, kRestPosition.x + 3.0f, 1e-6f);

    animator.stop();
    EXPECT_NEAR(object.transform().localPosition().x, kRestPosition.x + 3.0f, 1e-6f);
    EXPECT_NEAR(object.transform().localPosition().y, kRestPosition.y, 1e-6f);
}

TEST_F(AnimatorTest, FollowsGameTimeUnlessToldToIgnoreIt) {
    for (const bool ignoreTimeScale : {false, true}) {
        SCOPED_TRACE(ignoreTimeScale);
        // Each pass needs its own world, since the time scale is left at zero at the end of a
        // pass.
        World own;
        GameObject& spinner = own.createObject("spinner");
        auto& spin = spinner.addComponent<Animator>();
        spin.ignoreTimeScale = ignoreTimeScale;
        ASSERT_TRUE(spin.addState("Spin", AnimationClip::spin(-360.0f, 2.0f)));
        // This step still runs at normal speed, so the state is entered before time is frozen.
        own.step(kFrame);
        own.time().setTimeScale(0.0f);
        for (int i = 0; i < 8; ++i) {
            own.step(kFrame);
        }
        // Eight frames are 0.5 s, a quarter of the 2 s turn: -360 / 4 = -90 degrees, or no turn at
        // all in frozen time.
        EXPECT_FLOAT_EQ(spinner.transform().localRotation(), ignoreTimeScale ? -90.0f : 0.0f);
    }
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
    ASSERT_TRUE(animator.addState("Idle", AnimationClip::idle()));
    // The false makes this bounce a one-shot, which the return to Idle below depends on.
    ASSERT_TRUE(animator.addState("Hop", AnimationClip::bounce(1.0f, 1.0f, false)));
    animator.speed = 2.0f;
    animator.play("Hop");
    // Four frames are 0.25 s of world time but 0.5 s of clip time at speed 2, the top of the
    // bounce. Four more finish it.
    frames(4);
    EXPECT_NEAR(object.transform().localPosition().y, kRestPosition.y + 1.0f, 1e-5f);
    frames(4);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(object.transform().localPosition(), kRestPosition);
}

TEST_F(AnimatorTest, ResetTriggerLowersItBeforeItIsTaken) {
    ASSERT_TRUE(animator.addState("Idle", AnimationClip::idle()));
    ASSERT_TRUE(animator.addState("Jump", AnimationClip::squashStretch(0.2f, 0.5f)));
    ASSERT_TRUE(animator.addTransition("Jump", "Jump"));
    animator.setTrigger("Jump");
    // No step may come between raising and lowering, or the trigger would already have been taken.
    animator.resetTrigger("Jump");
    frames(2);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, BadCallsAreLoggedAndChangeNothing) {
    ASSERT_TRUE(animator.addState("Idle", AnimationClip::idle()));
    frames(1);
    // Lambdas without captures convert to a plain function pointer. Calls that return nothing are
    // wrapped to return false, so a single check fits all cases.
    struct Case {
        const char* what;
        bool (*call)(Animator&);
    };
    // Jump is never added in this test, so each mention of it names something unknown. A pulse of
    // -1 would bring the scale factor to 1 - 1 = 0 at its peak.
    const Case cases[] = {
        {"duplicate state", [](Animator& a) { return a.addState("Idle", AnimationClip::idle()); }},
        {"empty name", [](Animator& a) { return a.addState("", AnimationClip::idle()); }},
        {"zero duration",
         [](Animator& a) { return a.addState("Hop", AnimationClip::bounce(1.0f, 0.0f)); }},
        {"scale to nothing",
         [](Animator& a) { return a.addState("Pulse", AnimationClip::pulse(-1.0f, 1.0f)); }},
        {"transition to nowhere", [](Animator& a) { return a.addTransition("Jump", "Jump"); }},
        {"default to nowhere", [](Animator& a) { return a.setDefaultState("Jump"); }},
        {"unknown trigger",
         [](Animator& a) {
             a.setTrigger("Jump");
             return false;
         }},
        {"unknown state",
         [](Animator& a) {
             a.play("Jump");
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per case keeps an earlier case's warning from satisfying the check.
        LogCapture log;
        EXPECT_FALSE(c.call(animator));
        EXPECT_TRUE(log.contains("anim: ", LogLevel::Warning));
        // The step gives a wrongly accepted call the chance to show in the state or the scale.
        frames(1);
        EXPECT_EQ(animator.currentState(), "Idle");
        EXPECT_EQ(object.transform().localScale(), kRestScale);
    }
}

}  // namespace
}  // namespace leap
