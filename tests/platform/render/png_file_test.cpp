/*
 * Saves a software render target as PNG and loads it back, expecting the same pixels with alpha
 * included, and expects a path that cannot be written to make saving return false and log an
 * error.
 */
#include "platform/render/png_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/log.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/temp_dir.hpp"

namespace leap {
namespace {

TEST(PngFile, RoundTripKeepsEveryPixel) {
    SoftwareTarget target(7, 5);
    DrawList list;
    list.addRect({0, 0, 4, 5}, {1, 0.5f, 0, 1});
    // Overlaps the first rectangle in part, so the picture holds opaque, blended, translucent and
    // untouched transparent pixels.
    list.addRect({2, 1, 5, 3}, {0, 0.25f, 1, 0.4f});
    target.execute(list);
    TempDir dir;
    std::string path = dir.file("shot.png");
    ASSERT_TRUE(target.savePng(path));
    std::shared_ptr<const Texture> back = loadPng(path);
    ASSERT_NE(back, nullptr);
    // Sizes are settled first because the comparison below walks both buffers by the length of the
    // loaded one.
    ASSERT_EQ(back->width(), 7);
    ASSERT_EQ(back->height(), 5);
    EXPECT_TRUE(std::equal(back->pixels().begin(), back->pixels().end(), target.pixels().begin()));
}

TEST(PngFile, UnwritablePathIsReportedNotCrashed) {
    LogCapture log;
    SoftwareTarget target(2, 2);
    EXPECT_FALSE(target.savePng("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.contains("render: cannot write PNG", LogLevel::Error));
}

}  // namespace
}  // namespace leap
