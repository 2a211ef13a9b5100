/*
 * Checks that captured log lines keep their level and text, and that lines about a missing service
 * are toned down once a single notice has been given. LogCapture collects what the free logging
 * functions emit while it is in scope.
 */
#include <gtest/gtest.h>

#include <vector>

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

TEST(Log, AMissingServiceIsToldOnceAndItsLinesBecomeDebugLines) {
    LogCapture capture;
    // Six log calls give seven lines; the extra one is the notice. "sign-in failed" keeps its
    // Error level before the notice and drops to Debug after it, while the unrelated disk line
    // stays a Warning.
    wordMissingService({{"cannot reach"}, {"sign-in failed"}, "cloud: not there"});
    logError("sign-in failed");
    logWarning("read: cannot reach the service");
    logWarning("write: cannot reach the service");
    logError("sign-in failed");
    logWarning("store: disk full");
    // An empty wording switches the rule off again, so the same text comes through as a Warning
    // and nothing carries over to later tests.
    wordMissingService({});
    logWarning("read: cannot reach the service");
    const std::vector<LogLine> expected = {
        {LogLevel::Error, "sign-in failed"},
        {LogLevel::Warning, "cloud: not there"},
        {LogLevel::Debug, "read: cannot reach the service"},
        {LogLevel::Debug, "write: cannot reach the service"},
        {LogLevel::Debug, "sign-in failed"},
        {LogLevel::Warning, "store: disk full"},
        {LogLevel::Warning, "read: cannot reach the service"},
    };
    const std::vector<LogLine> lines = capture.lines();
    // Must stop the test on a mismatch, as the loop indexes both lists by one length.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, expected[i].level) << lines[i].text;
        EXPECT_EQ(lines[i].text, expected[i].text);
    }
}

}  // namespace
}  // namespace leap
