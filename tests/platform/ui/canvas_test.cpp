/*
 * Checks how a canvas turns the window size into a scale and a size in canvas units, and how an
 * anchored element follows when the window changes. The scaling cases each build a bare world for
 * their window, while the resize tests start from the fixture's 540x960 one. In both, the window
 * size goes in through Input and the results are read after a world step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

// The window is in pixels and size is in canvas units, so size is the window divided by scale: 540
// / 0.5 = 1080.
struct ScaleCase {
    const char* name;
    int width;
    int height;
    float scale;
    Vec2 size;
};

// PrintToStringParamName builds the test names from this output, so each name must be unique and
// hold only letters, digits or underscores.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, MatchesWidthAndHeightHalfway) {
    const ScaleCase c = GetParam();
    World world;
    world.addSystem<Input>().setScreenSize(c.width, c.height);
    world.addSystem<EventSystem>();
    world.addSystem<CanvasRegistry>();
    auto& canvas = world.createObject("Canvas").addComponent<Canvas>();
    world.step(1.0f / 60.0f);

    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas.size().x, c.size.x, 0.1f);
    EXPECT_NEAR(canvas.size().y, c.size.y, 0.1f);
    const UiRect root = canvas.getComponent<RectTransform>()->worldRect();
    EXPECT_NEAR(root.x, 0.0f, 1e-3f);
    EXPECT_NEAR(root.y, 0.0f, 1e-3f);
    EXPECT_NEAR(root.width, c.size.x, 0.1f);
    EXPECT_NEAR(root.height, c.size.y, 0.1f);

    // Window corners: top-left is canvas (0, height), bottom-right is (width, 0).
    const Vec2 topLeft = canvas.screenToCanvas({0.0f, 0.0f});
    const Vec2 bottomRight =
        canvas.screenToCanvas({static_cast<float>(c.width), static_cast<float>(c.height)});
    EXPECT_NEAR(topLeft.y, c.size.y, 0.1f);
    EXPECT_NEAR(bottomRight.x, c.size.x, 0.1f);
    EXPECT_NEAR(bottomRight.y, 0.0f, 1e-3f);
    // The two conversions must undo each other, including the flip between y down in the window
    // and y up on the canvas.
    const Vec2 back = canvas.canvasToScreen(canvas.screenToCanvas({123.0f, 45.0f}));
    EXPECT_NEAR(back.x, 123.0f, 1e-3f);
    EXPECT_NEAR(back.y, 45.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScaling,
    ::testing::Values(ScaleCase{"HalfSize", 540, 960, 0.5f, {1080.0f, 1920.0f}},
                      ScaleCase{"ReferenceSize", 1080, 1920, 1.0f, {1080.0f, 1920.0f}},
                      // sqrt(1 * 1.25): taller than the reference, so the canvas is a
                      // little narrower and a little taller than 1080x1920.
                      ScaleCase{"Taller",
                                1080,
                                2400,
                                std::sqrt(1.25f),
                                {1080.0f / std::sqrt(1.25f), 2400.0f / std::sqrt(1.25f)}}),
    ::testing::PrintToStringParamName());

class CanvasResize : public UiFixture {};

TEST_F(CanvasResize, ElementAnchoredToTheTopFollowsTheTopEdge) {
    GameObject& bar = element("Bar", {0.0f, -50.0f}, {0.0f, 100.0f});
    auto* rect = bar.getComponent<RectTransform>();
    // Anchored to both sides, a size delta of 0 spans the full width. The bar is 100 high and
    // centred 50 below the top edge, so its top is 1920 - 50 + 50 = 1920.
    rect->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->setAnchoredPosition({0.0f, -50.0f});
    frame();
    EXPECT_NEAR(rect->worldRect().yMax(), 1920.0f, 1e-2f);
    EXPECT_NEAR(rect->worldRect().width, 1080.0f, 1e-2f);

    // The scale becomes sqrt(1.25), about 1.118, and the canvas about 966x2147. The resolved rect
    // follows it while the anchored position stays as set.
    input().setScreenSize(1080, 2400);
    frame();
    EXPECT_NEAR(rect->worldRect().yMax(), canvas->size().y, 1e-2f);
    EXPECT_NEAR(rect->worldRect().width, canvas->size().x, 1e-2f);
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{0.0f, -50.0f}));
}

TEST_F(CanvasResize, BadSettingsAreRefused) {
    LogCapture log;
    canvas->setReferenceResolution({0.0f, 100.0f});
    EXPECT_EQ(canvas->referenceResolution(), Canvas::kReferenceResolution);
    EXPECT_TRUE(log.contains("ui: canvas reference resolution", LogLevel::Warning));
    // A match value above the range ends up as 1, whereas the zero width above leaves the default
    // resolution in place.
    canvas->setMatchWidthOrHeight(3.0f);
    EXPECT_EQ(canvas->matchWidthOrHeight(), 1.0f);
}

}  // namespace
}  // namespace leap
