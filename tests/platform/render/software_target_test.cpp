/*
 * Checks the software render target pixel by pixel, mostly by building a draw list, executing it
 * and comparing chosen pixels with colours worked out by hand. The cases go from a fixed scene
 * through texture sampling, blending, clipping and fill masks to input that must draw nothing or
 * be logged. Two parameterised suites place quads at fractional positions, where a rounding slip
 * would skip or repeat a pixel. Targets that are not cleared start fully transparent, and several
 * tests use alpha alone to tell drawn pixels from untouched ones.
 */
#include "platform/render/software_target.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/render/test_scene.hpp"
#include "platform/render/texture.hpp"

namespace leap {
namespace {

::testing::AssertionResult near(Rgba8 actual, Rgba8 expected, int tolerance) {
    // Alpha counts as much as the colour channels here. The result is an AssertionResult, so a
    // failing EXPECT_TRUE prints both colours instead of just false.
    auto off = [&](int a, int e) { return std::abs(a - e) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        // Channels are converted to int because a byte would be streamed as a character.
        return ::testing::AssertionFailure()
               << "got (" << int{actual.r} << "," << int{actual.g} << "," << int{actual.b} << ","
               << int{actual.a} << ") want (" << int{expected.r} << "," << int{expected.g} << ","
               << int{expected.b} << "," << int{expected.a} << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST(SoftwareTarget, DrawsTheFixedScene) {
    SoftwareTarget target(kSceneSize, kSceneSize);
    target.clear(Color::white());
    target.execute(testScene());
    for (const Probe& probe : testSceneProbes()) {
        // Uses the colour written down with each probe, so the scene is checked against fixed
        // values and not against another renderer.
        EXPECT_TRUE(near(target.pixel(probe.x, probe.y), probe.expected, 1)) << probe.what;
    }
}

// A 2x2 texture: red, green / blue, transparent.
std::shared_ptr<const Texture> quadrants() {
    return std::make_shared<const Texture>(
        2, 2, std::vector<Rgba8>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {}});
}

// One way of drawing the 2x2 texture. A source left empty means the whole texture.
struct TexturedCase {
    const char* what;
    bool flipX = false;
    bool flipY = false;
    Rect source;
    Color tint = Color::white();
    // Colours at the centres of the 20x20 quad's four quarters: TL, TR, BL, BR.
    Rgba8 expected[4];
};

TEST(SoftwareTarget, SamplesTexturesWithFlipsSourceRectsAndTint) {
    constexpr Rgba8 red{255, 0, 0, 255};
    constexpr Rgba8 green{0, 255, 0, 255};
    constexpr Rgba8 blue{0, 0, 255, 255};
    // The clear colour, expected wherever the transparent texel leaves the background showing.
    constexpr Rgba8 black{0, 0, 0, 255};
    const TexturedCase cases[] = {
        {"plain", false, false, {}, Color::white(), {red, green, blue, black}},
        {"flip x", true, false, {}, Color::white(), {green, red, black, blue}},
        {"flip y", false, true, {}, Color::white(), {blue, black, red, green}},
        {"source: right column",
         false,
         false,
         {1, 0, 1, 2},
         Color::white(),
         {green, green, black, black}},
        {"half-alpha tint",
         false,
         false,
         {},
         {1, 1, 1, 0.5f},
         {{128, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 128, 255}, black}},
    };
    std::shared_ptr<const Texture> texture = quadrants();
    for (const TexturedCase& c : cases) {
        SoftwareTarget target(20, 20);
        target.clear(Color::black());
        // Bilinear filtering would miss the tolerance of 1: pixel 5 has its centre at 5.5, which
        // is 0.55 texels, a twentieth past the texel's centre, and would mix in 5% of its
        // neighbours.
        target.setFilter(TextureFilter::Nearest);
        QuadCommand quad;
        quad.texture = texture.get();
        quad.transform = Affine::fromRect({0, 0, 20, 20});
        quad.flipX = c.flipX;
        quad.flipY = c.flipY;
        quad.source = c.source;
        quad.tint = c.tint;
        DrawList list;
        list.add(quad);
        target.execute(list);
        // One pixel near the middle of each quarter, in the same order as the expected colours.
        const int points[4][2] = {{5, 5}, {15, 5}, {5, 15}, {15, 15}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(near(target.pixel(points[i][0], points[i][1]), c.expected[i], 1))
                << c.what << ", quarter " << i;
        }
    }
}

TEST(SoftwareTarget, BilinearBlendsNeighboursWithoutBleedingTransparentColour) {
    // Opaque white beside fully transparent red: a straight average would tint the edge red.
    auto texture = std::make_shared<const Texture>(
        2, 1, std::vector<Rgba8>{{255, 255, 255, 255}, {255, 0, 0, 0}});
    SoftwareTarget target(40, 1);
    DrawList list;
    list.addImage(*texture, {0, 0, 40, 1});
    target.execute(list);
    // Each texel spans 20 pixels, so this centre, 20.5, lies at 1.025 texels, just over halfway
    // between the texel centres 0.5 and 1.5. Alpha comes to about 121, within the tolerance of 8,
    // while the colour must stay white.
    Rgba8 middle = target.pixel(20, 0);
    EXPECT_TRUE(near(middle, {255, 255, 255, 128}, 8));
    // Nearer the border than the first texel's centre, so there is nothing to blend with: the edge
    // texel is held and does not fade or wrap.
    EXPECT_TRUE(near(target.pixel(2, 0), {255, 255, 255, 255}, 0));
    EXPECT_EQ(target.pixel(38, 0).a, 0);
}

TEST(SoftwareTarget, TranslucentOverTransparentKeepsColourAndAlpha) {
    SoftwareTarget target(4, 4);
    DrawList list;
    list.addRect({0, 0, 4, 4}, {0, 0, 1, 0.5f});
    // Blue keeps 0.5 * 0.5 = 0.25 of the weight under the red. Dividing by the total alpha 0.75
    // gives red 170 and blue 85, and 0.75 itself is 191.
    list.addRect({0, 0, 4, 4}, {1, 0, 0, 0.5f});
    target.execute(list);
    // Red at 0.5 over blue at 0.5: alpha 0.75, colour two thirds red, one third blue.
    EXPECT_TRUE(near(target.pixel(1, 1), {170, 0, 85, 191}, 2));
}

TEST(SoftwareTarget, TranslucentLineIsEvenAtItsJoints) {
    SoftwareTarget target(60, 60);
    target.clear(Color::white());
    const Vec2 points[] = {{5, 30}, {30, 30}, {55, 30}};
    DrawList list;
    // The two segments meet at (30, 30). Painted one after the other they would darken the joint
    // to about 64, where a single coat of half black over white gives 128.
    list.addPolyline(points, 6.0f, {0, 0, 0, 0.5f});
    target.execute(list);
    EXPECT_EQ(target.pixel(30, 30), target.pixel(15, 30));
    EXPECT_TRUE(near(target.pixel(30, 30), {128, 128, 128, 255}, 1));
}

TEST(SoftwareTarget, NestedClipsIntersectAndEndWithTheList) {
    SoftwareTarget target(40, 40);
    target.clear(Color::white());
    DrawList list;
    list.pushClip({0, 0, 20, 40});
    list.pushClip({10, 0, 30, 40});
    // Both clips hold, so of this full-size rectangle only columns 10..20 are drawn.
    list.addRect({0, 0, 40, 40}, Color::black());
    list.popClip();
    // With the inner clip popped, the outer one is back in force: red reaches column 5 but not
    // column 25.
    list.addRect({0, 0, 40, 10}, {1, 0, 0, 1});
    // Left open on purpose, as is the first clip. The next list draws at (5, 5), outside this
    // clip's rows 30..40, and would fail there if the clip outlived its list.
    list.pushClip({0, 30, 40, 10});
    target.execute(list);
    EXPECT_EQ(target.pixel(5, 20), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(target.pixel(15, 20), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(target.pixel(25, 20), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(target.pixel(5, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(target.pixel(25, 5), (Rgba8{255, 255, 255, 255}));

    DrawList next;
    next.addRect({0, 0, 40, 40}, {0, 1, 0, 1});
    target.execute(next);
    EXPECT_EQ(target.pixel(5, 5), (Rgba8{0, 255, 0, 255}));
}

TEST(SoftwareTarget, UnbalancedPopIsIgnoredAndLogged) {
    LogCapture log;
    SoftwareTarget target(10, 10);
    DrawList list;
    list.popClip();
    // Follows the stray pop to show that the rest of the list is still drawn, and without a clip.
    list.addRect({0, 0, 10, 10}, Color::black());
    target.execute(list);
    EXPECT_TRUE(log.contains("render:", LogLevel::Warning));
    EXPECT_EQ(target.pixel(9, 9), (Rgba8{0, 0, 0, 255}));
}

// A fill method and amount, with the pixels that should then be visible.
struct FillCase {
    QuadFill method;
    float amount;
    // Which of these pixels of a 40x40 quad are drawn: top-right, bottom-right,
    // bottom-left, top-left quarters' centres and the left edge's middle.
    bool drawn[5];
};

TEST(SoftwareTarget, FillMasksShowTheirShare) {
    const FillCase cases[] = {
        {QuadFill::Radial360, 0.0f, {false, false, false, false, false}},
        {QuadFill::Radial360, 0.3f, {true, false, false, false, false}},
        {QuadFill::Radial360, 0.5f, {true, true, false, false, false}},
        {QuadFill::Radial360, 0.7f, {true, true, true, false, false}},
        {QuadFill::Radial360, 1.0f, {true, true, true, true, true}},
        {QuadFill::Radial360, 1.5f, {true, true, true, true, true}},
        {QuadFill::Horizontal, 0.1f, {false, false, false, false, true}},
        {QuadFill::Horizontal, 0.6f, {false, false, true, true, true}},
        {QuadFill::Horizontal, -1.0f, {false, false, false, false, false}},
        {QuadFill::None, 0.0f, {true, true, true, true, true}},
    };
    // Seen clockwise from the top, the quarter centres lie near 1/8, 3/8, 5/8 and 7/8 of a turn,
    // and the left edge's middle just short of 3/4. That is why 0.7 shows three quarters but not
    // the last point. A horizontal fill of 0.6 reaches column 24, past 10 but short of 30.
    const int points[5][2] = {{30, 10}, {30, 30}, {10, 30}, {10, 10}, {1, 20}};
    for (const FillCase& c : cases) {
        SoftwareTarget target(40, 40);
        DrawList list;
        // Amounts outside 0..1 act like the nearest end, so 1.5 draws everything and -1 nothing,
        // while QuadFill::None ignores the amount.
        list.add(filledQuad({0, 0, 40, 40}, Color::black(), c.method, c.amount));
        target.execute(list);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(target.pixel(points[i][0], points[i][1]).a == 255, c.drawn[i])
                << "method " << static_cast<int>(c.method) << " amount " << c.amount << " point "
                << i;
        }
    }
}

TEST(SoftwareTarget, RadialFillTurnsWithItsQuad) {
    // A quarter sweep fills the quad's own top-right quarter, wherever the quad is turned.
    SoftwareTarget target(40, 40);
    QuadCommand quad = filledQuad({}, Color::black(), QuadFill::Radial360, 0.25f);
    // Replaces the placement made from the empty rectangle. A quarter turn clockwise carries the
    // quad's own top-right quarter to the bottom right of the target, where (30, 30) lies.
    quad.transform = Affine::box({20, 20}, {40, 40}, 90.0f);
    DrawList list;
    list.add(quad);
    target.execute(list);
    EXPECT_EQ(target.pixel(30, 30).a, 255);
    EXPECT_EQ(target.pixel(30, 10).a, 0);
}

TEST(SoftwareTarget, OffscreenAndDegenerateQuadsDrawNothing) {
    SoftwareTarget target(10, 10);
    DrawList list;
    list.addRect({-1e9f, -1e9f, 10, 10}, Color::black());
    // Zero width: there is no area to cover and no inverse to map pixels back with.
    list.addRect({2, 2, 0, 5}, Color::black());
    QuadCommand huge;
    // Ends exactly at 0, so it touches the target's corner without covering a pixel. 1e30 is far
    // beyond what an int can hold, so pixel bounds have to be limited before they are converted.
    huge.transform = Affine::fromRect({-1e30f, -1e30f, 1e30f, 1e30f});
    huge.tint = Color::black();
    list.add(huge);
    target.execute(list);
    for (Rgba8 p : target.pixels()) {
        ASSERT_EQ(p.a, 0);
    }
}

// Two translucent quads side by side from `left`, split at `edge`: along the shared edge no
// pixel may be left out (the ground shows) or drawn twice (darker).
struct SharedEdgeCase {
    // Also serves as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    float left;
    float edge;
    /// Texels shown per pixel; 0 draws solid colour.
    float texelsPerPixel;
};

// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes of the struct.
void PrintTo(const SharedEdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class SharedEdge : public ::testing::TestWithParam<SharedEdgeCase> {};

// Draws both halves at half alpha, so the number of coats on a pixel can be read from its colour.
TEST_P(SharedEdge, AbuttingQuadsCoverEveryPixelOnce) {
    const SharedEdgeCase& c = GetParam();
    // One flat colour throughout, so scaling and filtering cannot change it and a difference can
    // only come from coverage.
    auto texture =
        std::make_shared<const Texture>(200, 4, std::vector<Rgba8>(800, Rgba8{200, 150, 50, 255}));
    const float right = c.left + 60.0f;
    SoftwareTarget target(static_cast<int>(right) + 4, 4);
    target.clear(Color::white());
    DrawList list;
    for (const Rect& half :
         {Rect{c.left, 0.0f, c.edge - c.left, 4.0f}, Rect{c.edge, 0.0f, right - c.edge, 4.0f}}) {
        QuadCommand quad;
        const bool textured = c.texelsPerPixel > 0.0f;
        quad.texture = textured ? texture.get() : nullptr;
        // The source width follows the half's width: 35.5 pixels at 0.25 texels per pixel show
        // 8.875 texels, so the source edge is fractional too.
        quad.source = textured ? Rect{0.0f, 0.0f, half.w * c.texelsPerPixel, 4.0f} : Rect{};
        quad.transform = Affine::fromRect(half);
        // The solid colour is the texel colour 200, 150, 50 as fractions of 255, so both kinds of
        // case share one expected result.
        quad.tint = textured ? Color{1, 1, 1, 0.5f} : Color{0.78f, 0.59f, 0.2f, 0.5f};
        list.add(quad);
    }
    target.execute(list);
    // Halfway between white and 200, 150, 50. A column drawn twice would have red near 214, and
    // one left out would stay at 255, both well beyond the tolerance.
    const Rgba8 expected{228, 203, 153, 255};
    // Leaves out the columns at the outer ends, where a fractional border may or may not take a
    // pixel; the shared edge is the subject here.
    for (int x = static_cast<int>(c.left) + 1; x < static_cast<int>(right) - 1; ++x) {
        EXPECT_TRUE(near(target.pixel(x, 2), expected, 2)) << "column " << x;
    }
}

// An edge at 20.5 runs right through the centre of column 20, so exactly one of the two quads has
// to claim that column.
INSTANTIATE_TEST_SUITE_P(
    Edges, SharedEdge,
    ::testing::Values(SharedEdgeCase{"SolidOnAPixelBorder", 3.0f, 20.0f, 0.0f},
                      SharedEdgeCase{"SolidOnAPixelCentre", 3.0f, 20.5f, 0.0f},
                      SharedEdgeCase{"SolidBetweenCentres", 3.0f, 20.37f, 0.0f},
                      SharedEdgeCase{"CopiedOnAPixelCentre", 165.0f, 200.5f, 1.0f},
                      SharedEdgeCase{"CopiedBetweenCentres", 165.25f, 200.62f, 1.0f},
                      SharedEdgeCase{"ScaledOnAPixelCentre", 165.0f, 200.5f, 0.25f},
                      SharedEdgeCase{"ScaledBetweenCentres", 3.0f, 17.63f, 0.25f}),
    [](const ::testing::TestParamInfo<SharedEdgeCase>& edge) {
        return std::string(edge.param.name);
    });

// A picture of 40 rows, each its own shade, drawn one texel per pixel at a fractional
// place: every row of the picture shows exactly once, in order.
struct PlacedCopyCase {
    // The test name again. The y and height below place the picture in target pixels, and a height
    // other than 40 is slightly off one texel per pixel.
    const char* name;
    float y;
    float height;
    bool flipY;
};

void PrintTo(const PlacedCopyCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacedCopy : public ::testing::TestWithParam<PlacedCopyCase> {};

// Nothing sets the filter, so the default applies; at a half-pixel offset, plain bilinear sampling
// would average neighbouring rows and spoil the shades.
TEST_P(PlacedCopy, ShowsEveryRowOfThePictureOnce) {
    const PlacedCopyCase& c = GetParam();
    constexpr int kRows = 40;
    std::vector<Rgba8> rows;
    for (int row = 0; row < kRows; ++row) {
        // Steps of 6 keep the shades apart and within a byte: the last row is 39 * 6 = 234, and
        // dividing by 6 gives the row back.
        rows.push_back({static_cast<std::uint8_t>(row * 6), 0, 0, 255});
    }
    auto texture = std::make_shared<const Texture>(1, kRows, rows);
    QuadCommand quad;
    quad.texture = texture.get();
    quad.transform = Affine::fromRect({2.0f, c.y, 1.0f, c.height});
    quad.flipY = c.flipY;
    DrawList list;
    list.add(quad);
    SoftwareTarget target(4, 60);
    target.execute(list);
    std::vector<int> shown;
    for (int y = 0; y < 60; ++y) {
        // Row 0 is black, so alpha and not colour tells a drawn row from an untouched one.
        if (target.pixel(2, y).a != 0) {
            shown.push_back(target.pixel(2, y).r / 6);
        }
    }
    // Has to hold before the loop below indexes shown by picture row.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kRows));
    for (int i = 0; i < kRows; ++i) {
        // Flipped, the first row shown is picture row 39 and the last is row 0.
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], c.flipY ? kRows - 1 - i : i) << "row " << i;
    }
}

// The heights differ but each placement owes 40 rows. From 10.3 to 50.1 there are exactly 40 pixel
// centres, 10.5 to 49.5. From 10.5 to 50.5 both ends fall on a centre, so one of the two has to be
// left out.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacedCopy,
    ::testing::Values(PlacedCopyCase{"OnAHalfPixel", 10.5f, 40.0f, false},
                      PlacedCopyCase{"FlippedOnAHalfPixel", 10.5f, 40.0f, true},
                      PlacedCopyCase{"AFifthOfAPixelShort", 10.3f, 39.8f, false},
                      PlacedCopyCase{"ATenthOfAPixelLong", 7.3f, 40.1f, false}),
    [](const ::testing::TestParamInfo<PlacedCopyCase>& placement) {
        return std::string(placement.param.name);
    });

TEST(SoftwareTarget, BadSizeIsLoggedAndClamped) {
    LogCapture log;
    // Zero and negative sizes both become 1, so the target still has a pixel to draw into, and an
    // error is logged.
    SoftwareTarget target(0, -5);
    EXPECT_EQ(target.width(), 1);
    EXPECT_EQ(target.height(), 1);
    EXPECT_TRUE(log.contains("render:", LogLevel::Error));
}

}  // namespace
}  // namespace leap
