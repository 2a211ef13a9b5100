/*
 * Moves a panel from x = -772 to x = 0 with a Tween and checks position, progress and finish
 * notifications at hand-counted frames. A run lasts 0.5 s, or eight frames of 1/16 s, and the
 * first frame after playForward() already counts. The fixture's listener counts finishes, so a
 * test can tell a run that ended once from one that ended again or never. The easing curves are
 * checked on their own, without a world.
 */
#include <gtest/gtest.h>

#include "platform/anim/tween.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

// A power of two adds up without rounding, so a run ends on exactly its eighth frame.
constexpr float kFrame = 1.0f / 16.0f;
constexpr Vec3 kFrom{-772.0f, 10.0f, 0.0f};
constexpr Vec3 kTo{0.0f, 10.0f, 0.0f};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        tween.from = kFrom;
        tween.to = kTo;
        tween.duration = 0.5f;
        tween.addOnFinished([this] { ++finished; });
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.step(kFrame);
        }
    }
    float x() const { return panel.transform().localPosition().x; }

    World world;
    GameObject& panel = world.createObject("panel");
    Tween& tween = panel.addComponent<Tween>();
    int finished = 0;
};

TEST(Ease, CurvesMeetTheirEndsAndShape) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // EaseInBack dips below the start and EaseOutBack passes the end by the same amount: 1 -
    // (-0.0877) = 1.0877.
    const Case cases[] = {
        {Ease::Linear, 0.5f},    {Ease::EaseIn, 0.25f},        {Ease::EaseOut, 0.75f},
        {Ease::EaseInOut, 0.5f}, {Ease::EaseInBack, -0.0877f}, {Ease::EaseOutBack, 1.0877f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(evaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(evaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-4f);
        // Input past the end is held at 1, not extrapolated.
        EXPECT_FLOAT_EQ(evaluateEase(c.ease, 2.0f), 1.0f);
    }
}

TEST_F(TweenTest, ReachesTheEndAfterItsDurationAndTellsListenersOnce) {
    tween.ease = Ease::EaseOutBack;
    tween.resetToBeginning();
    tween.playForward();
    EXPECT_EQ(panel.transform().localPosition(), kFrom);
    frames(4);
    EXPECT_TRUE(tween.isPlaying());
    // EaseOutBack is already past the end at half time (1.0877), so only a lower bound is checked
    // here.
    EXPECT_GT(x(), kFrom.x);
    frames(4);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(panel.transform().localPosition(), kTo);
    EXPECT_EQ(finished, 1);
    frames(8);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(panel.transform().localPosition(), kTo);
}

TEST_F(TweenTest, FreezesAtTimeScaleZeroUnlessItIgnoresTimeScale) {
    for (const bool ignoreTimeScale : {false, true}) {
        SCOPED_TRACE(ignoreTimeScale);
        tween.ignoreTimeScale = ignoreTimeScale;
        // The same world and tween serve both passes, so the zero scale left by the first must be
        // undone before the second starts.
        world.time().setTimeScale(1.0f);
        tween.resetToBeginning();
        tween.playForward();
        frames(2);
        world.time().setTimeScale(0.0f);
        frames(4);
        // Two frames reach 2/8 = 0.25, or x = -579. Four more count only when the time scale is
        // ignored: 6/8 = 0.75, or x = -193.
        EXPECT_FLOAT_EQ(
            x(), ignoreTimeScale ? lerp(kFrom.x, kTo.x, 0.75f) : lerp(kFrom.x, kTo.x, 0.25f));
    }
}

TEST_F(TweenTest, ResetToBeginningJumpsBackAndRestartsTheDelay) {
    tween.delay = 0.25f;
    tween.playForward();
    // The 0.25 s delay uses up these four frames, so the panel has not moved yet; the next four
    // are half of the run.
    frames(4);
    EXPECT_FLOAT_EQ(x(), kFrom.x);
    frames(4);
    EXPECT_FLOAT_EQ(x(), lerp(kFrom.x, kTo.x, 0.5f));

    tween.resetToBeginning();
    EXPECT_EQ(panel.transform().localPosition(), kFrom);
    // Resetting in mid-run rewinds without stopping: the delay takes four frames again and the run
    // eight, with no new playForward().
    EXPECT_TRUE(tween.isPlaying());
    frames(4);
    EXPECT_FLOAT_EQ(x(), kFrom.x);
    frames(8);
    EXPECT_EQ(panel.transform().localPosition(), kTo);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, PlayingAFinishedTweenForwardStartsOver) {
    tween.playForward();
    frames(8);
    ASSERT_EQ(finished, 1);
    // There is no reset here; playing a finished tween has to rewind by itself, so four frames
    // later it is half way again.
    tween.playForward();
    frames(4);
    EXPECT_FLOAT_EQ(x(), lerp(kFrom.x, kTo.x, 0.5f));
    frames(4);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
    for (const TweenStyle style : {TweenStyle::Loop, TweenStyle::PingPong}) {
        SCOPED_TRACE(static_cast<int>(style));
        tween.style = style;
        tween.resetToBeginning();
        tween.playForward();
        // Twelve frames are one and a half runs, where both styles read 0.5. Only the next two
        // frames tell them apart.
        frames(8 + 4);
        EXPECT_FLOAT_EQ(tween.progress(), 0.5f);
        frames(2);
        // A loop has started over and moves on; a ping-pong is on its way back.
        EXPECT_FLOAT_EQ(tween.progress(), style == TweenStyle::Loop ? 0.75f : 0.25f);
        frames(64);
        EXPECT_TRUE(tween.isPlaying());
    }
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace leap
