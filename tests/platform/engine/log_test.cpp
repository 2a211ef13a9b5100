/*
 * Logs one debug and one error line under a capture, then checks that both are kept and can be
 * searched by level.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.hpp"

namespace leap {
namespace {

TEST(Log, CaptureRecordsLevelsAndText) {
    LogCapture capture;
    logDebug("store: opened");
    logError("store: file is corrupt");
    EXPECT_TRUE(capture.contains("opened"));
    EXPECT_FALSE(capture.contains("opened", LogLevel::Warning));
    EXPECT_TRUE(capture.contains("corrupt", LogLevel::Error));
    EXPECT_EQ(capture.lines().size(), 2u);
}

}  // namespace
}  // namespace leap
