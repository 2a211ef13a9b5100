/*
 * Checks that ticks count from 1 January of year 1, that a set clock moves with advanceSeconds(),
 * and that after release() it reads later than 2020.
 */
#include "platform/services/settable_clock.hpp"

#include <gtest/gtest.h>

namespace leap {
namespace {

TEST(Clock, SetAdvanceAndCalendarTicks) {
    const std::uint64_t newYear = Clock::ticksFromDate(2027, 1, 1);
    EXPECT_EQ(Clock::ticksFromDate(1970, 1, 1), Clock::kUnixEpochTicks);
    EXPECT_EQ(Clock::ticksFromDate(1, 1, 1), 0u);
    SettableClock clock;
    clock.set(newYear);
    // Seven days are 604,800 seconds, which leads from 1 January to 8 January.
    clock.advanceSeconds(7 * 24 * 3600);
    EXPECT_EQ(clock.nowTicks(), Clock::ticksFromDate(2027, 1, 8));
    clock.release();
    EXPECT_FALSE(clock.isSet());
    EXPECT_GT(clock.nowTicks(), Clock::ticksFromDate(2020, 1, 1));
}

}  // namespace
}  // namespace leap
