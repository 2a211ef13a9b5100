/*
 * Checks how anchors, pivot, position and size delta turn into a rect, and how that rect reacts to
 * later changes of the transform or the parent. The parameterized suite places a child in a fixed
 * panel and compares the world rect after a frame. The single tests cover direct moves of the
 * transform, rotation and sizing along one axis. A side's length is the anchor span in the parent
 * plus the size delta, and the anchored position is the pivot's offset from the anchor point.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/ui/rect_transform.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

struct RectCase {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    UiRect world;
};

void PrintTo(const RectCase& c, std::ostream* out) {
    *out << c.name;
}

class RectLayout : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

// The parent panel is 400x200 around the canvas centre: x 340..740, y 860..1060.
TEST_P(RectLayout, PlacesTheRectInsideItsParent) {
    const RectCase c = GetParam();
    GameObject& panel = element("Panel", {0.0f, 0.0f}, {400.0f, 200.0f});
    // Made without the fixture's element helper, since each case sets all of the rect's values
    // itself.
    GameObject& child = world.createObject("Child", &panel.transform());
    auto& rect = child.addComponent<RectTransform>();
    rect.setAnchors(c.anchorMin, c.anchorMax);
    rect.setPivot(c.pivot);
    rect.setSizeDelta(c.sizeDelta);
    rect.setAnchoredPosition(c.anchoredPosition);
    frame();

    const UiRect got = rect.worldRect();
    EXPECT_NEAR(got.x, c.world.x, 1e-3f) << c.name;
    EXPECT_NEAR(got.y, c.world.y, 1e-3f) << c.name;
    EXPECT_NEAR(got.width, c.world.width, 1e-3f) << c.name;
    EXPECT_NEAR(got.height, c.world.height, 1e-3f) << c.name;
    // Compared exactly: stepping a frame must leave the stored position untouched, not recompute
    // it with rounding.
    EXPECT_EQ(rect.anchoredPosition(), c.anchoredPosition) << c.name;
    // The local rect has the pivot at its origin.
    EXPECT_NEAR(rect.rect().x, -c.pivot.x * c.world.width, 1e-3f) << c.name;
    EXPECT_NEAR(rect.rect().y, -c.pivot.y * c.world.height, 1e-3f) << c.name;
}

// Top-right, for example, puts the pivot at (740 - 10, 1060 - 20) and the lower left corner one
// size further in, at (630, 990). In the last case the anchors span the full 400 across but
// nothing in height, so the delta of 60 is the whole height; the top sits at 960 + 30 = 990 and
// the bottom at 930.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(
        RectCase{"centred",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0, 0},
                 {100, 50},
                 {490, 935, 100, 50}},
        RectCase{"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 880, 100, 50}},
        RectCase{"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {630, 990, 100, 50}},
        RectCase{"stretched with inset",
                 {0, 0},
                 {1, 1},
                 {0.5f, 0.5f},
                 {0, 0},
                 {-40, -20},
                 {360, 870, 360, 180}},
        RectCase{"stretched across, pivot on top",
                 {0, 0.5f},
                 {1, 0.5f},
                 {0.5f, 1},
                 {0, 30},
                 {0, 60},
                 {340, 930, 400, 60}}),
    [](const ::testing::TestParamInfo<RectCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name) {
            // GoogleTest accepts only letters, digits and underscores in parameter names, so
            // "bottom-left" becomes "bottom_left". The cast matters because isalnum is undefined
            // for negative char values.
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    GameObject& panel = element("Panel", {0.0f, 0.0f}, {400.0f, 200.0f});
    GameObject& card = element("Card", {0.0f, 0.0f}, {50.0f, 50.0f}, &panel);
    auto* rect = card.getComponent<RectTransform>();
    rect->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->setAnchoredPosition({0.0f, -25.0f});

    card.transform().setLocalPosition(card.transform().localPosition() + Vec3{-772.0f, 0.0f});
    // The move shows up before any frame has run, and the frame that follows must not put the old
    // position back.
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{-772.0f, -25.0f}));
    frame();
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{-772.0f, -25.0f}));
    EXPECT_NEAR(rect->worldRect().center().x, 540.0f - 772.0f, 1e-3f);

    // A taller parent moves the top-anchored card up with its top edge.
    panel.getComponent<RectTransform>()->setSizeDelta({400.0f, 400.0f});
    frame();
    // The panel's top is now 960 + 200. The card's centre hangs 25 below it and its half height is
    // 25, so the two top edges meet.
    EXPECT_NEAR(rect->worldRect().yMax(), 960.0f + 200.0f - 25.0f + 25.0f, 1e-3f);
}

TEST_F(RectTransformTest, TurnedElementIsHitAlongItsTurnedShape) {
    GameObject& bar = element("Bar", {0.0f, 0.0f}, {200.0f, 20.0f});
    bar.transform().setLocalRotation(90.0f);
    frame();
    auto* rect = bar.getComponent<RectTransform>();
    // After a quarter turn the world rect is the upright box around the bar, with width and height
    // swapped.
    EXPECT_NEAR(rect->worldRect().width, 20.0f, 1e-3f);
    EXPECT_NEAR(rect->worldRect().height, 200.0f, 1e-3f);
    // 90 units along the turned bar is within its half length of 100, but 90 to the side is far
    // beyond its half thickness of 10.
    EXPECT_TRUE(rect->containsWorldPoint(kCentre + Vec2{0.0f, 90.0f}));
    EXPECT_FALSE(rect->containsWorldPoint(kCentre + Vec2{90.0f, 0.0f}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheRectLength) {
    GameObject& panel = element("Panel", {0.0f, 0.0f}, {400.0f, 200.0f});
    GameObject& view = element("View", {0.0f, 0.0f}, {0.0f, 0.0f}, &panel);
    auto* rect = view.getComponent<RectTransform>();
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->setSizeWithCurrentAnchors(RectAxis::Vertical, 714.0f);
    rect->setSizeWithCurrentAnchors(RectAxis::Horizontal, rect->rect().width);
    EXPECT_EQ(rect->rect().height, 714.0f);
    EXPECT_EQ(rect->rect().width, 400.0f);
    // The anchors already span the panel's 400x200, so 714 high needs a delta of 714 - 200 = 514,
    // and the unchanged width needs none. No frame is stepped: the rect is current right after the
    // calls.
    EXPECT_EQ(rect->sizeDelta(), (Vec2{0.0f, 514.0f}));
}

}  // namespace
}  // namespace leap
