/*
 * Checks the pixel size loadSvg gives a texture, from the drawing's own width and height and the
 * size asked for. Each SizeCase is written out as a one-rectangle drawing in a temporary
 * directory, loaded and measured. An asked side of 0 is left to the drawing.
 */
#include "platform/render/svg_file.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "temp_dir.hpp"

namespace leap {
namespace {

struct SizeCase {
    std::string name;
    std::string width;   ///< The drawing's own width attribute.
    std::string height;  ///< The drawing's own height attribute.
    int askedWidth;
    int askedHeight;
    int expectedWidth;
    int expectedHeight;
};

// PrintToStringParamName builds the test names from this output, so each name must be unique and
// hold only letters, digits or underscores.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class SvgSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSize, FollowsTheDrawingWithinThePixelLimit) {
    const SizeCase& c = GetParam();
    const TempDir dir;
    const std::string file = dir.file("picture.svg");
    dir.write("picture.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + c.width +
                                 R"(" height=")" + c.height +
                                 R"("><rect width="1" height="1"/></svg>)");
    const auto texture = loadSvg(file, c.askedWidth, c.askedHeight);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), c.expectedWidth);
    EXPECT_EQ(texture->height(), c.expectedHeight);
}

// With only height 40 asked for, a 30x20 drawing becomes 40 * 30 / 20 = 60 wide. Sides stay
// between 1 and kMaxSvgPixels: at height 100 a 1 by 1e20 drawing is far thinner than a pixel, yet
// gets width 1.
INSTANTIATE_TEST_SUITE_P(
    SvgFile, SvgSize,
    ::testing::Values(SizeCase{"OwnSize", "30", "20", 0, 0, 30, 20},
                      SizeCase{"OwnSizeRoundedUp", "0.2", "10.5", 0, 0, 1, 11},
                      SizeCase{"AskedHeightKeepsTheAspect", "30", "20", 0, 40, 60, 40},
                      SizeCase{"OwnSizePastTheLimit", "1e20", "3e9", 0, 0, kMaxSvgPixels,
                               kMaxSvgPixels},
                      SizeCase{"AspectPastTheLimit", "1e20", "1", 0, 100, kMaxSvgPixels, 100},
                      SizeCase{"AspectBelowAPixel", "1", "1e20", 0, 100, 1, 100}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace leap
