/*
 * Covers the shortcuts that spare the software target work and must not change what is seen. The
 * packed blend is compared with the plain one, and frames drawn from a copy resampled to the shown
 * size are compared with the first, filtered frame. The cache of such copies is also driven
 * directly, frame by frame, to pin down when it makes a copy, when it declines and when it lets
 * go. The last test checks that an opaque quad over the whole target hides what came before it and
 * nothing else.
 */
#include "platform/render/shown_size_art.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/blend.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/software_target.hpp"

namespace leap {
namespace {

TEST(BlendOverOpaque, MatchesBlendOverForEveryAlpha) {
    // Both ends of the range, their neighbours and some values between, where rounding could
    // differ.
    const std::uint8_t levels[] = {0, 1, 37, 128, 200, 254, 255};
    // The counter is wider than a byte because a std::uint8_t would wrap from 255 to 0 and the
    // loop would never end.
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint8_t s : levels) {
            for (std::uint8_t d : levels) {
                // The background alpha is 255, as the opaque blend requires. This pixel is the
                // input of both blends: the packed one reads it first, then blendOver overwrites
                // it with the expected result.
                Rgba8 expected{d, static_cast<std::uint8_t>(255 - d), 90, 255};
                const Rgba8 texel{s, 17, static_cast<std::uint8_t>(255 - s),
                                  static_cast<std::uint8_t>(a)};
                const std::uint32_t got = blendOverOpaque(std::bit_cast<std::uint32_t>(texel),
                                                          std::bit_cast<std::uint32_t>(expected));
                blendOver(expected, texel.r, texel.g, texel.b, texel.a);
                ASSERT_EQ(std::bit_cast<Rgba8>(got), expected)
                    << "a " << a << " s " << int{s} << " d " << int{d};
            }
        }
    }
}

// A soft-edged disc with a colour gradient, so every filtered pixel differs.
std::shared_ptr<const Texture> softDisc(int side) {
    std::vector<Rgba8> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Twice the distance from the centre, which keeps it whole for even sides: with side
            // 50, x runs from -49 to 49 and both halves mirror each other.
            const int dx = 2 * x + 1 - side;
            const int dy = 2 * y + 1 - side;
            // With side 50 the middle pixels give 255, and a pixel at the middle of an edge gives
            // 255 - 245 = 10. A corner would give 255 - 489, so it is clamped to 0 before the cast
            // to a byte could wrap it.
            const int alpha = std::clamp(255 - (dx * dx + dy * dy) * 255 / (side * side), 0, 255);
            pixels.push_back({static_cast<std::uint8_t>(x * 255 / side),
                              static_cast<std::uint8_t>(y * 255 / side), 140,
                              static_cast<std::uint8_t>(alpha)});
        }
    }
    return std::make_shared<const Texture>(side, side, std::move(pixels));
}

// One way of placing the disc on the 64x64 target; the defaults draw it plain over white.
struct ScaledCase {
    const char* what;
    Rect rect;
    Color tint = Color::white();
    bool flipX = false;
    Color background = Color::white();
};

// The first frames filter the art; later frames draw it from its copy at the shown size and
// must give the very same pixels, also where it crosses the target's edge.
TEST(ShownSizeArt, LaterFramesMatchTheFilteredFirst) {
    const std::shared_ptr<const Texture> disc = softDisc(50);
    const ScaledCase cases[] = {
        {"shrunk", {3, 4, 37, 37}},
        {"grown on half pixels", {2.5f, 6.5f, 71, 71}},
        {"tinted and flipped", {1.3f, 2.6f, 44.2f, 29.7f}, {1, 0.5f, 0.25f, 0.75f}, true},
        {"over transparent, past the edge (left to filtering)",
         {-10, 30, 60, 45},
         Color::white(),
         false,
         {}},
    };
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(c.what);
        SoftwareTarget target(64, 64);
        std::vector<Rgba8> first;
        // A copy is made when art is seen at the same size a second time, so one repeat would not
        // be enough to cover both making it and using it again.
        for (int frame = 0; frame < 4; ++frame) {
            DrawList list;
            QuadCommand quad;
            quad.texture = disc.get();
            quad.transform = Affine::fromRect(c.rect);
            quad.tint = c.tint;
            quad.flipX = c.flipX;
            list.add(quad);
            // Without a fresh background, the disc's translucent pixels would build up from frame
            // to frame and differ for that reason alone.
            target.clear(c.background);
            target.execute(list);
            if (frame == 0) {
                first = target.pixels();
                continue;
            }
            int differing = 0;
            for (std::size_t i = 0; i < first.size(); ++i) {
                // Counts differing pixels so that a bad frame gives one failure instead of
                // thousands.
                differing += first[i] != target.pixels()[i];
            }
            EXPECT_EQ(differing, 0) << "frame " << frame;
        }
    }
}

// Larger than the biggest quad drawn with it, 120 a side, so it never cuts one.
constexpr PixelBox kWhole{0, 0, 200, 200};

QuadCommand scaledQuad(const Texture& texture, float side) {
    QuadCommand quad;
    // The quad only points at the texture, so the caller has to keep the texture alive while the
    // quad is in use.
    quad.texture = &texture;
    quad.transform = Affine::fromRect({0, 0, side, side});
    return quad;
}

TEST(ShownSizeArt, ResamplesArtSeenTwiceAndLetsGoOfArtNoLongerDrawn) {
    const std::shared_ptr<const Texture> disc = softDisc(50);
    // The budget is 10000 pixels: a 40x40 copy takes 1600 and fits, while a 120x120 one would need
    // 14400.
    ShownSizeArt art(100 * 100);
    art.beginFrame();
    // The first sight at a size only notes it; an empty result tells the caller to filter the art
    // as usual.
    EXPECT_FALSE(art.atShownSize(scaledQuad(*disc, 40), TextureFilter::Bilinear, kWhole));
    art.beginFrame();
    const std::optional<QuadCommand> shown =
        art.atShownSize(scaledQuad(*disc, 40), TextureFilter::Bilinear, kWhole);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->texture->width(), 40);
    EXPECT_EQ(art.pixelsHeld(), 40u * 40u);
    // Art drawn at its own size, or at a size that changes every frame, is left alone.
    EXPECT_FALSE(art.atShownSize(scaledQuad(*disc, 50), TextureFilter::Bilinear, kWhole));
    EXPECT_FALSE(art.atShownSize(scaledQuad(*disc, 50), TextureFilter::Bilinear, kWhole));
    // Each size from 20 to 24 is seen once, so none earns a copy. The 40-pixel size goes undrawn
    // over these five frames, which is why its copy is gone afterwards.
    for (float side = 20; side < 25; ++side) {
        art.beginFrame();
        EXPECT_FALSE(art.atShownSize(scaledQuad(*disc, side), TextureFilter::Bilinear, kWhole));
    }
    EXPECT_EQ(art.pixelsHeld(), 0u);
    // Art the clip cuts is filtered from where the cut starts, as before.
    const PixelBox cut{0, 0, 30, 30};
    art.beginFrame();
    // Shown in two frames running, since a first sight is declined anyway and would prove nothing
    // about the cut.
    art.atShownSize(scaledQuad(*disc, 40), TextureFilter::Bilinear, cut);
    art.beginFrame();
    EXPECT_FALSE(art.atShownSize(scaledQuad(*disc, 40), TextureFilter::Bilinear, cut));
    // Beyond the budget, art is filtered every frame again.
    art.beginFrame();
    art.atShownSize(scaledQuad(*disc, 120), TextureFilter::Bilinear, kWhole);
    art.beginFrame();
    EXPECT_FALSE(art.atShownSize(scaledQuad(*disc, 120), TextureFilter::Bilinear, kWhole));
    EXPECT_EQ(art.pixelsHeld(), 0u);
}

TEST(SoftwareTarget, AnOpaqueQuadOverTheWholeTargetHidesOnlyWhatCameBefore) {
    const auto opaque =
        std::make_shared<const Texture>(2, 2, std::vector<Rgba8>(4, Rgba8{0, 200, 0, 255}));
    // One way of laying the green image over the red ground, with the colour then expected at
    // pixel (1, 1).
    struct CoverCase {
        const char* what;
        bool clipped = false;
        Color tint = Color::white();
        Rgba8 atCorner;
    };
    const CoverCase cases[] = {
        {"hides", false, Color::white(), {0, 200, 0, 255}},
        {"inside a clip", true, Color::white(), {255, 0, 0, 255}},
        {"see-through tint", false, {1, 1, 1, 0.5f}, {128, 100, 0, 255}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        SoftwareTarget target(20, 20);
        target.clear(Color::black());
        DrawList list;
        // The ground that the image may or may not hide; the corner pixel tells which.
        list.addRect({0, 0, 20, 20}, {1, 0, 0, 1});
        if (c.clipped) {
            // The clip keeps 5..15, so pixel (1, 1) lies outside it and stays red even though the
            // image would cover the target.
            list.pushClip({5, 5, 10, 10});
        }
        // Reaches one pixel past the target on each side. The half-alpha tint leaves half the red,
        // 128, plus half of green 200, 100, so the ground must still be drawn.
        list.addImage(*opaque, {-1, -1, 22, 22}, c.tint);
        if (c.clipped) {
            list.popClip();
        }
        // Drawn after the covering image and inside the clip's area, so it must show in each case.
        list.addRect({8, 8, 4, 4}, {0, 0, 1, 1});
        target.execute(list);
        const Rgba8 corner = target.pixel(1, 1);
        EXPECT_NEAR(corner.r, c.atCorner.r, 1);
        EXPECT_NEAR(corner.g, c.atCorner.g, 1);
        EXPECT_EQ(corner.a, 255);
        EXPECT_EQ(target.pixel(10, 10), (Rgba8{0, 0, 255, 255}));
        // A clear no list follows still shows.
        target.clear({0, 1, 0, 1});
        EXPECT_EQ(target.pixel(10, 10), (Rgba8{0, 255, 0, 255}));
        // Reads through pixels() as well, so both ways of looking at the target have to see the
        // clear.
        EXPECT_EQ(target.pixels().front(), (Rgba8{0, 255, 0, 255}));
    }
}

}  // namespace
}  // namespace leap
