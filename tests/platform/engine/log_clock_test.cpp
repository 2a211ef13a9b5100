/*
 * Checks that captured log lines keep their level and text, and that the clock can be set,
 * advanced and handed back.
 */
#include <gtest/gtest.h>

#include "platform/engine/clock.hpp"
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

TEST(Clock, SetAdvanceAndCalendarTicks) {
    const std::uint64_t newYear = Clock::ticksFromDate(2027, 1, 1);
    EXPECT_EQ(Clock::ticksFromDate(1970, 1, 1), Clock::kUnixEpochTicks);
    // Ticks count from the first day of year 1.
    EXPECT_EQ(Clock::ticksFromDate(1, 1, 1), 0u);
    Clock::set(newYear);
    // Seven days in seconds, which leads from 1 January to 8 January.
    Clock::advanceSeconds(7 * 24 * 3600);
    EXPECT_EQ(Clock::nowTicks(), Clock::ticksFromDate(2027, 1, 8));
    // The set time is shared by the whole process, so it must be released before other tests read
    // the clock.
    Clock::release();
    EXPECT_FALSE(Clock::isSet());
    EXPECT_GT(Clock::nowTicks(), Clock::ticksFromDate(2020, 1, 1));
}

}  // namespace
}  // namespace leap
