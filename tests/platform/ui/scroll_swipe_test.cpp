/*
 * Covers two gestures made from simulated pointer input: scrolling a view by drag or wheel, and
 * swiping across the window. The scroll tests follow the top edge of the content, which rises as
 * the view scrolls down, and count clicks on a button row to tell a drag from a tap. The swipe
 * tests collect the events the event system reports and work in window pixels, not canvas units.
 * In both, each input step is followed by a frame, which is when it is handled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

// A 400x400 vertical scroll view around the canvas centre over a 400x1000 content whose top
// starts at the view's top.
class ScrollTest : public UiFixture {
protected:
    ScrollTest() {
        GameObject& view = imageElement("View", {0.0f, 0.0f}, {400.0f, 400.0f}).gameObject();
        view.addComponent<RectMask2D>();
        scroll = &view.addComponent<ScrollRect>();
        scroll->setHorizontal(false);
        GameObject& contentObject = element("Content", {0.0f, 0.0f}, {400.0f, 1000.0f}, &view);
        content = contentObject.getComponent<RectTransform>();
        // Anchor and pivot both sit at the top centre, so an anchored y of 0 puts the two top
        // edges together and the y value is the distance scrolled.
        content->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->setPivot({0.5f, 1.0f});
        content->setAnchoredPosition({0.0f, 0.0f});
        scroll->setContent(content);
        GameObject& row =
            imageElement("Row", {0.0f, 400.0f}, {400.0f, 100.0f}, &contentObject).gameObject();
        row.addComponent<Button>().onClick().addListener([this] { ++rowClicks; });
    }

    float contentTop() const { return content->worldRect().yMax(); }
    // The canvas centre's y plus half the view's height.
    static constexpr float kViewTop = 960.0f + 200.0f;

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int rowClicks = 0;
};

TEST_F(ScrollTest, DragScrollsAndStopsAtBothEnds) {
    frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    press(kCentre + Vec2{0.0f, -150.0f});
    move(kCentre + Vec2{0.0f, 0.0f});
    move(kCentre + Vec2{0.0f, 150.0f});
    // The pointer went from -150 to 150, and the content follows one to one. It can travel 1000 -
    // 400 = 600 in all, so 300 is the halfway mark; 1 stands for the top and 0 for the bottom.
    EXPECT_NEAR(contentTop(), kViewTop + 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);

    // Pulling further than the content reaches stops with its bottom on the view's bottom.
    move(kCentre + Vec2{0.0f, 900.0f});
    release(kCentre + Vec2{0.0f, 900.0f});
    EXPECT_NEAR(contentTop(), kViewTop + 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    press(kCentre);
    // Far beyond the view and the canvas: a drag that has begun keeps scrolling wherever the
    // pointer goes, and the content stops at its start.
    move(kCentre + Vec2{0.0f, -2000.0f});
    release(kCentre + Vec2{0.0f, -2000.0f});
    EXPECT_NEAR(contentTop(), kViewTop, 1e-3f);
}

TEST_F(ScrollTest, WheelScrollsTheViewUnderTheMouse) {
    input().movePointer(0, screen(kCentre));
    input().scrollWheel({0.0f, -2.0f});
    frame();
    // A negative wheel value moves the content up, towards its end.
    EXPECT_NEAR(contentTop(), kViewTop + 2.0f * scroll->scrollSensitivity(), 1e-3f);
    // 400 units to the right is outside the view, which reaches 200 from the centre, so this turn
    // of the wheel must change nothing.
    input().movePointer(0, screen(kCentre + Vec2{400.0f, 0.0f}));
    input().scrollWheel({0.0f, -2.0f});
    frame();
    EXPECT_NEAR(contentTop(), kViewTop + 2.0f * scroll->scrollSensitivity(), 1e-3f);
}

TEST_F(ScrollTest, DraggingFromAButtonScrollsInsteadOfClicking) {
    // The row is 400 below the content's centre line: its centre is 0..100 below the top.
    const Vec2 rowCentre{540.0f, kViewTop - 500.0f + 400.0f};
    frame();
    tap(rowCentre + Vec2{0.0f, 0.0f});
    EXPECT_EQ(rowClicks, 1);

    press(rowCentre);
    move(rowCentre + Vec2{0.0f, 4.0f});
    EXPECT_NEAR(contentTop(), kViewTop, 1e-3f) << "within the drag threshold";
    move(rowCentre + Vec2{0.0f, 60.0f});
    release(rowCentre + Vec2{0.0f, 60.0f});
    EXPECT_EQ(rowClicks, 1);
    // Scrolling counts from where the pointer was before it crossed the threshold, so the first 4
    // units are lost: 60 - 4 = 56.
    EXPECT_NEAR(contentTop(), kViewTop + 56.0f, 1e-3f);
}

TEST_F(ScrollTest, RowsScrolledOutOfTheViewCannotBeTapped) {
    scroll->setVerticalNormalizedPosition(0.0f);
    // Holds without a frame: setting the position moves the content by the full 600 at once.
    EXPECT_NEAR(contentTop(), kViewTop + 600.0f, 1e-3f);
    // The row now sits above the view, clipped away.
    EXPECT_EQ(events().raycast(screen({540.0f, kViewTop + 150.0f})), nullptr);
}

class SwipeTest : public UiFixture {
protected:
    SwipeTest() {
        events().onSwipe().addListener(
            [this](const SwipeEvent& swipe) { swipes.push_back(swipe); });
    }

    /// A press-release `dx` window pixels apart.
    void swipe(float dx, bool cancel = false) {
        const Vec2 start{200.0f, 500.0f};
        input().pressPointer(0, start);
        frame();
        // The travel also goes 30 pixels sideways to the swipe, so a slightly slanted movement
        // must still count.
        input().movePointer(0, start + Vec2{dx, 30.0f});
        frame();
        if (cancel) {
            input().cancelPointer(0);
        } else {
            input().releasePointer(0, start + Vec2{dx, 30.0f});
        }
        frame();
    }

    std::vector<SwipeEvent> swipes;
};

TEST_F(SwipeTest, HorizontalTravelBeyondTheThresholdIsASwipe) {
    struct Case {
        float dx;
        bool swiped;
        SwipeDirection direction;
    };
    // The limit itself is not enough: 75 pixels either way is no swipe, 76 is. The direction of
    // the rejected cases is never compared.
    for (const Case c :
         {Case{76.0f, true, SwipeDirection::Right}, Case{-120.0f, true, SwipeDirection::Left},
          Case{75.0f, false, {}}, Case{-75.0f, false, {}}, Case{10.0f, false, {}}}) {
        swipes.clear();
        swipe(c.dx);
        // Stops the test on a wrong count, as the checks below read the first entry.
        ASSERT_EQ(swipes.size(), c.swiped ? 1u : 0u) << c.dx;
        if (c.swiped) {
            EXPECT_EQ(swipes[0].direction, c.direction);
            EXPECT_EQ(swipes[0].dx, c.dx);
            EXPECT_EQ(swipes[0].pressPosition, (Vec2{200.0f, 500.0f}));
        }
    }
}

TEST_F(SwipeTest, CanceledTouchIsNoSwipe) {
    // 300 pixels would be plenty for a swipe; ending by cancel instead of release is what
    // suppresses it.
    swipe(300.0f, true);
    EXPECT_TRUE(swipes.empty());
}

}  // namespace
}  // namespace leap
