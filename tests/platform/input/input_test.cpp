/*
 * Feeds pointer, key and wheel events to the input system by hand and checks what each frame then
 * reports. Events given between frames become visible at the next world step, so a test feeds,
 * calls frame() and reads, in that order. Edges such as Began, Ended, key down and key up last one
 * frame, which is why many tests step again just to see them go.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so no held pointer, key or log state carries over
// from one to the next.
class InputTest : public ::testing::Test {
protected:
    InputTest() { world.addSystem<Input>(); }
    Input& input() { return world.system<Input>(); }
    void frame() { world.step(kFrame); }

    World world;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    input().pressPointer(3, {10.0f, 20.0f});
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().getTouch(0).fingerId, 3);
    EXPECT_EQ(input().getTouch(0).position, (Vec2{10.0f, 20.0f}));

    frame();
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Stationary);

    // Both moves land in one frame and add up: from {10, 20} by way of {15, 20} to {18, 24} gives
    // a delta of {8, 4}, not just the last hop.
    input().movePointer(3, {15.0f, 20.0f});
    input().movePointer(3, {18.0f, 24.0f});
    frame();
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input().getTouch(0).deltaPosition, (Vec2{8.0f, 4.0f}));

    input().releasePointer(3, {18.0f, 24.0f});
    frame();
    // An ended touch stays listed for the frame that reports it and drops out one frame later.
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Ended);

    frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseFedTogetherStillShowBothEdges) {
    // The whole tap arrives before a single step. The first frame shows the press where it
    // happened, {5, 5}; the move and the release wait for the second, so a quick tap is not lost.
    input().pressPointer(0, {5.0f, 5.0f});
    input().movePointer(0, {9.0f, 5.0f});
    input().releasePointer(0, {9.0f, 5.0f});
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().getTouch(0).position, (Vec2{5.0f, 5.0f}));
    EXPECT_TRUE(input().getMouseButtonDown(0));

    frame();
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input().getTouch(0).position, (Vec2{9.0f, 5.0f}));
    EXPECT_TRUE(input().getMouseButtonUp(0));
    EXPECT_FALSE(input().getMouseButtonDown(0));

    frame();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_FALSE(input().getMouseButtonUp(0));
}

TEST_F(InputTest, MouseIsPointerZeroAndHoverMovesOnlyItsPosition) {
    // Nothing is pressed, so this is a hover: the mouse position follows but no touch appears.
    input().movePointer(0, {30.0f, 40.0f});
    frame();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(input().mousePosition(), (Vec2{30.0f, 40.0f}));
    EXPECT_FALSE(input().getMouseButton(0));

    input().pressPointer(0, {31.0f, 41.0f});
    frame();
    EXPECT_TRUE(input().getMouseButton(0));
    EXPECT_FALSE(input().getMouseButton(1));
    EXPECT_EQ(input().getTouch(0).fingerId, 0);
}

TEST_F(InputTest, EscapeReleaseIsSeenForExactlyOneFrame) {
    input().pressKey(Key::Escape);
    input().releaseKey(Key::Escape);
    frame();
    EXPECT_TRUE(input().getKeyDown(Key::Escape));
    // The key counts as held here although its release was already fed, because that release is
    // put off to the next frame.
    EXPECT_TRUE(input().getKey(Key::Escape));
    EXPECT_FALSE(input().getKeyUp(Key::Escape));
    frame();
    EXPECT_TRUE(input().getKeyUp(Key::Escape));
    EXPECT_FALSE(input().getKey(Key::Escape));
    frame();
    EXPECT_FALSE(input().getKeyUp(Key::Escape));
    EXPECT_FALSE(input().getKeyUp(Key::Space));
}

TEST_F(InputTest, CanceledTouchEndsWithoutRelease) {
    input().pressPointer(1, {1.0f, 1.0f});
    frame();
    input().cancelPointer(1);
    frame();
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Canceled);
    frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, BadCallsAreLoggedAndIgnored) {
    LogCapture log;
    // With no touches, index 0 is out of range; the caller gets a Canceled touch and a warning.
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.contains("input: getTouch(0)", LogLevel::Warning));

    // The <= presses one pointer more than fits: ids 0 to 10 against a limit of 10, so the last is
    // turned away.
    for (int id = 0; id <= Input::kMaxTouches; ++id) {
        input().pressPointer(id, {0.0f, 0.0f});
    }
    input().releasePointer(99, {0.0f, 0.0f});
    // A zero width is refused, and the width still reads 540 below.
    input().setScreenSize(0, 100);
    frame();
    EXPECT_EQ(input().touchCount(), Input::kMaxTouches);
    EXPECT_TRUE(log.contains("input: more than 10 touches", LogLevel::Warning));
    EXPECT_TRUE(log.contains("input: pointer 99 released while not down", LogLevel::Warning));
    EXPECT_EQ(input().screenWidth(), 540);
}

TEST_F(InputTest, WheelDeltaLastsOneFrame) {
    // Scrolls within a frame are summed, 1 + 2 = 3, and the sum starts from zero again in the
    // next.
    input().scrollWheel({0.0f, 1.0f});
    input().scrollWheel({0.0f, 2.0f});
    frame();
    EXPECT_EQ(input().mouseScrollDelta(), (Vec2{0.0f, 3.0f}));
    frame();
    EXPECT_EQ(input().mouseScrollDelta(), (Vec2{}));
}

}  // namespace
}  // namespace leap
