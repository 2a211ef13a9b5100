/*
 * Checks two small time helpers: the decimal text form of a tick count, and periods measured
 * between two tick counts. The pure functions get fixed moments. Where the current time matters, a
 * world is given services and then a settable clock, and the helper reads the time through those
 * services. The order matters, since the clock is installed into services that must already exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "core/period_timer.hpp"
#include "core/services.hpp"
#include "core/tick_text.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/settable_clock.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

// One tick is 100 ns, so the smallest step a period can notice, one millisecond, is 10,000 ticks.
constexpr std::uint64_t kTicksPerMs = 10'000;
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

TEST(TickText, RoundTripsEveryMoment) {
    // Zero, one and the largest 64-bit value cover both ends of the range; the date is an ordinary
    // value between them.
    const std::uint64_t moments[] = {0, 1, Clock::ticksFromDate(2025, 3, 1, 12, 30, 5),
                                     std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t ticks : moments) {
        EXPECT_EQ(parseTickText(tickText(ticks)), ticks);
    }
    // Ticks count from 1 January of year 1: 739,251 days times 864,000,000,000 ticks a day.
    EXPECT_EQ(tickText(Clock::ticksFromDate(2025, 1, 1)), "638712864000000000");
    EXPECT_EQ(tickText(0), "0");
}

TEST(TickText, RejectsTextsThatAreNotMoments) {
    // The last text is 2^64, one more than the largest tick count, so overflow must be refused
    // rather than wrapped.
    const std::string_view bad[] = {
        "", "abc", "-1", "+5", " 638712864000000000", "12a", "1.5", "0x10", "18446744073709551616"};
    for (const std::string_view text : bad) {
        EXPECT_EQ(parseTickText(text), std::nullopt) << '"' << text << '"';
    }
}

/// The clock of a world's services, which the test sets.
std::shared_ptr<SettableClock> setClockOf(World& world) {
    auto clock = std::make_shared<SettableClock>();
    world.system<Services>().useClock(clock);
    return clock;
}

TEST(TickText, NowFollowsTheClock) {
    World world;
    test::addServices(world);
    setClockOf(world)->set(Clock::ticksFromDate(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(tickTextNow(world.system<Services>()), "638448479990000000");
}

TEST(PeriodTimer, OverOnlyAfterTheWholePeriod) {
    const std::uint64_t start = Clock::ticksFromDate(2025, 6, 1, 8);
    const std::uint64_t end = start + static_cast<std::uint64_t>(kDayMs) * kTicksPerMs;

    EXPECT_EQ(periodElapsedMs(start, end), static_cast<std::uint64_t>(kDayMs));
    EXPECT_FLOAT_EQ(periodRemainingSeconds(start, kDayMs, start), 86'400.0F);
    EXPECT_FLOAT_EQ(periodRemainingSeconds(start, kDayMs, end), 0.0F);
    EXPECT_FALSE(isPeriodOver(start, kDayMs, end));
    // Elapsed time counts in whole milliseconds and must exceed the period. One tick short of the
    // next millisecond still reads 86,400,000, which is not over; one tick later it reads
    // 86,400,001.
    EXPECT_FALSE(isPeriodOver(start, kDayMs, end + kTicksPerMs - 1));
    EXPECT_TRUE(isPeriodOver(start, kDayMs, end + kTicksPerMs));
    EXPECT_LT(periodRemainingSeconds(start, kDayMs, end + kTicksPerMs), 0.0F);
}

TEST(PeriodTimer, StartAfterNowCountsAsOver) {
    const std::uint64_t now = Clock::ticksFromDate(2025, 6, 1, 8);
    const std::uint64_t start = now + kTicksPerMs;
    // The unsigned difference is expected to wrap: a start 1 ms ahead gives about 1.8e15 ms, far
    // above the thousand years compared here.
    EXPECT_GT(periodElapsedMs(start, now), static_cast<std::uint64_t>(kDayMs) * 365 * 1000);
    EXPECT_TRUE(isPeriodOver(start, kDayMs, now));
    EXPECT_TRUE(isPeriodOver(now + 7 * kTicksPerMs * 1000, 365 * kDayMs, now));
}

TEST(PeriodTimer, ClockSetBackEndsTheRunningPeriod) {
    World world;
    test::addServices(world);
    const std::shared_ptr<SettableClock> clock = setClockOf(world);
    const std::uint64_t start = Clock::ticksFromDate(2025, 6, 1, 8);
    clock->set(start + 60 * Clock::kTicksPerSecond);
    const Services& services = world.system<Services>();
    EXPECT_FALSE(isPeriodOver(start, kDayMs, nowTicks(services)));
    EXPECT_FLOAT_EQ(periodRemainingSeconds(start, kDayMs, nowTicks(services)), 86'340.0F);
    // The clock was 60 s past the start, so going back an hour puts it 3,540 s before the start.
    clock->advanceSeconds(-3600);
    EXPECT_TRUE(isPeriodOver(start, kDayMs, nowTicks(services)));
}

}  // namespace
}  // namespace leap
