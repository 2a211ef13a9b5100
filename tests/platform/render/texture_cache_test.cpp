#include "platform/render/texture_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/temp_dir.hpp"

namespace leap {
namespace {

// 20x10 intrinsic pixels: the left half opaque red, the right half empty.
constexpr std::string_view kHalfRedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";

constexpr Rgba8 kMagenta{255, 0, 255, 255};

TEST(TextureCache, RasterizesSvgAtTheAskedSize) {
    struct Case {
        int askW;
        int askH;
        int width;
        int height;
    };
    // A side of 0 follows from the other by the drawing's 2:1 shape: 60 wide gives 60 / 2 = 30
    // high, and 50 high gives 50 * 2 = 100 wide. Two zeros give the intrinsic 20x10.
    const Case cases[] = {{0, 0, 20, 10}, {80, 40, 80, 40}, {60, 0, 60, 30}, {0, 50, 100, 50}};
    TempDir dir;
    std::string path = dir.write("half.svg", kHalfRedSvg);
    TextureCache cache;
    for (const Case& c : cases) {
        std::shared_ptr<const Texture> texture = cache.get(path, c.askW, c.askH);
        ASSERT_EQ(texture->width(), c.width) << c.askW << "x" << c.askH;
        ASSERT_EQ(texture->height(), c.height) << c.askW << "x" << c.askH;
        // Samples the middle of each half, away from the edge between them: at 60x30 that is
        // column 15 for red and column 45 for empty.
        EXPECT_EQ(texture->pixel(c.width / 4, c.height / 2), (Rgba8{255, 0, 0, 255}));
        EXPECT_EQ(texture->pixel(c.width * 3 / 4, c.height / 2).a, 0);
    }
}

TEST(TextureCache, SvgKeepsItsAspectInsideAnOtherShapedBox) {
    TempDir dir;
    std::string path = dir.write("half.svg", kHalfRedSvg);
    TextureCache cache;
    // A 20x10 drawing in a 40x40 box is 40x20, centred: rows 10..29.
    std::shared_ptr<const Texture> texture = cache.get(path, 40, 40);
    EXPECT_EQ(texture->pixel(5, 5).a, 0);
    EXPECT_EQ(texture->pixel(5, 20), (Rgba8{255, 0, 0, 255}));
}

TEST(TextureCache, SvgFillsABoxRoundedFromItsShapeOrAskedToStretch) {
    TempDir dir;
    // 1080x700, covered edge to edge: a backdrop tile.
    std::string tile = dir.write(
        "tile.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="700" viewBox="0 0 1080 )"
        R"(700"><rect x="0" y="0" width="1080" height="700" fill="#00ff00"/></svg>)");
    TextureCache cache;
    // At 0.96 texels per pixel the tile is 1036.8 wide, rounded to 1037: still edge to edge.
    std::shared_ptr<const Texture> rounded = cache.get(tile, 1037, 672);
    // Keeping the exact shape would leave the outer columns partly covered, so the first and last
    // column must be fully opaque at the top, middle and bottom.
    for (const int y : {0, 336, 671}) {
        EXPECT_EQ(rounded->pixel(0, y).a, 255) << "left edge, row " << y;
        EXPECT_EQ(rounded->pixel(1036, y).a, 255) << "right edge, row " << y;
    }
    std::string half = dir.write("half.svg", kHalfRedSvg);
    std::shared_ptr<const Texture> stretched = cache.get(half, 40, 40, SvgFit::Stretch);
    // This point is empty when the aspect is kept, because the drawing then starts at row 10.
    // Stretched, red fills columns 0 to 19 over the full height.
    EXPECT_EQ(stretched->pixel(5, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(stretched->pixel(30, 35).a, 0);
    // The fit is part of what the cache compares, so the same file and size with another fit is
    // another texture.
    EXPECT_NE(stretched, cache.get(half, 40, 40));
}

TEST(TextureCache, ArtLetsItsPixelsGoAndMakesThemAgainFromTheFile) {
    TempDir dir;
    std::string svg = dir.write("half.svg", kHalfRedSvg);
    SoftwareTarget target(3, 2);
    std::string png = dir.file("small.png");
    ASSERT_TRUE(target.savePng(png));
    TextureCache cache;
    // Getting a texture does not rasterize it; the first read of its pixels does.
    EXPECT_FALSE(cache.get(svg, 40, 20)->holdsPixels()) << "drawn when first asked for";
    for (const std::shared_ptr<const Texture>& texture : {cache.get(svg, 40, 20), cache.get(png)}) {
        // A copy, because the texture's own pixels are about to be released. Reading them here
        // also makes sure there is something to release.
        const std::vector<Rgba8> before(texture->pixels().begin(), texture->pixels().end());
        texture->releasePixels();
        EXPECT_FALSE(texture->holdsPixels());
        // Reading pixels after a release loads them from the file again, and they must match the
        // first ones exactly.
        EXPECT_TRUE(std::ranges::equal(texture->pixels(), before));
        EXPECT_TRUE(texture->holdsPixels());
    }
    // Pixels that came from nowhere else are kept.
    std::shared_ptr<const Texture> made = Texture::dummy(4, 4);
    // This texture has no file to be remade from, so the call must leave its pixels in place.
    made->releasePixels();
    EXPECT_TRUE(made->holdsPixels());
}

TEST(TextureCache, ArtWhoseFileWentAwayIsRemadeAsTheStandIn) {
    TempDir dir;
    std::string svg = dir.write("half.svg", kHalfRedSvg);
    TextureCache cache;
    std::shared_ptr<const Texture> texture = cache.get(svg, 40, 20);
    EXPECT_EQ(texture->pixel(5, 10), (Rgba8{255, 0, 0, 255}));
    // Release comes before the file is removed, so the next read has to go back to a file that is
    // gone. Without it the pixels already held would answer.
    texture->releasePixels();
    std::filesystem::remove(svg);
    // Capturing starts only now, so the error found below comes from the remake and not from the
    // first load.
    LogCapture log;
    EXPECT_EQ(texture->pixel(0, 0), kMagenta);
    EXPECT_TRUE(log.contains("art:", LogLevel::Error));
}

TEST(TextureCache, SameFileAndSizeIsLoadedOnce) {
    TempDir dir;
    std::string svg = dir.write("half.svg", kHalfRedSvg);
    TextureCache cache;
    EXPECT_EQ(cache.get(svg, 40, 20), cache.get(svg, 40, 20));
    EXPECT_NE(cache.get(svg, 40, 20), cache.get(svg, 80, 40));

    SoftwareTarget target(3, 2);
    std::string png = dir.file("small.png");
    ASSERT_TRUE(target.savePng(png));
    // A PNG keeps its own size, so any asked size is the same texture.
    EXPECT_EQ(cache.get(png, 10, 10), cache.get(png));
    EXPECT_EQ(cache.get(png)->width(), 3);
    // The entries are the SVG at 40x20, the SVG at 80x40 and the one PNG.
    EXPECT_EQ(cache.size(), 3u);
}

TEST(TextureCache, UnloadableArtBecomesTheDummyAndIsLoggedOnce) {
    struct Case {
        const char* name;
        const char* content;  // null: the file is not written
        int askW;
        int askH;
        int width;
        int height;
    };
    const Case cases[] = {
        {"missing.svg", nullptr, 30, 20, 30, 20},
        {"missing.png", nullptr, 0, 0, 64, 64},
        {"broken.png", "not a png", 0, 0, 64, 64},
        {"broken.svg", "<svg", 16, 0, 16, 16},
        {"huge.svg", kHalfRedSvg.data(), 100000, 100000, 64, 64},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string path = c.content ? dir.write(c.name, c.content) : dir.file(c.name);
        // A new cache and log for each case, so an error line can only belong to this file.
        TextureCache cache;
        LogCapture log;
        std::shared_ptr<const Texture> texture = cache.get(path, c.askW, c.askH);
        EXPECT_TRUE(log.contains("art: ", LogLevel::Error)) << c.name;
        ASSERT_EQ(texture->width(), c.width) << c.name;
        ASSERT_EQ(texture->height(), c.height) << c.name;
        EXPECT_EQ(texture->pixel(0, 0), kMagenta) << c.name;
        std::size_t lines = log.lines().size();
        // The failure is cached like any other texture: the second request returns the same
        // pointer and adds no log line.
        EXPECT_EQ(cache.get(path, c.askW, c.askH), texture) << c.name;
        EXPECT_EQ(log.lines().size(), lines) << c.name;
    }
}

}  // namespace
}  // namespace leap
