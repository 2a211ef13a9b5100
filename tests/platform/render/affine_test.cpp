/*
 * Pins down how an affine transform places the unit square as a turned box, and how it is undone.
 * One test walks a table of quarter turns and compares where two corners land; the other sends a
 * point through a transform and back through its inverse. A rectangle of zero width must yield no
 * inverse.
 */
#include "platform/render/affine.hpp"

#include <gtest/gtest.h>

namespace leap {
namespace {

TEST(Affine, BoxMapsTheUnitSquareCornersOntoTheTurnedBox) {
    struct Case {
        float degrees;
        Vec2 topLeft;   // where the unit square's (0,0) lands
        Vec2 topRight;  // and its (1,0)
    };
    // A 20x10 box centred on (50, 50); positive turns are clockwise on a y-down target.
    const Case cases[] = {
        {0.0f, {40, 45}, {60, 45}},
        {90.0f, {55, 40}, {55, 60}},
        {-90.0f, {45, 60}, {45, 40}},
        {180.0f, {60, 55}, {40, 55}},
    };
    for (const Case& c : cases) {
        // For 90 degrees the top-left corner lies (-10, -5) from the centre, turns to (5, -10) and
        // lands on (55, 40).
        Affine box = Affine::box({50, 50}, {20, 10}, c.degrees);
        Vec2 tl = box.apply({0, 0});
        Vec2 tr = box.apply({1, 0});
        EXPECT_FLOAT_EQ(tl.x, c.topLeft.x) << c.degrees;
        EXPECT_FLOAT_EQ(tl.y, c.topLeft.y) << c.degrees;
        EXPECT_FLOAT_EQ(tr.x, c.topRight.x) << c.degrees;
        EXPECT_FLOAT_EQ(tr.y, c.topRight.y) << c.degrees;
        // A quarter turn does not count as axis aligned, though its edges run along the axes.
        EXPECT_EQ(box.axisAligned(), c.degrees == 0.0f || c.degrees == 180.0f) << c.degrees;
    }
}

TEST(Affine, InverseUndoesAndCollapsedHasNone) {
    Affine t = Affine::box({12, -7}, {30, 4}, 33.0f);
    std::optional<Affine> inverse = t.inverse();
    ASSERT_TRUE(inverse);
    Vec2 back = inverse->apply(t.apply({0.25f, 0.75f}));
    EXPECT_NEAR(back.x, 0.25f, 1e-5f);
    EXPECT_NEAR(back.y, 0.75f, 1e-5f);
    EXPECT_FALSE(Affine::fromRect({5, 5, 0, 10}).inverse());
}

}  // namespace
}  // namespace leap
