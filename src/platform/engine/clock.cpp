/*
 * Supplies local date-time in ticks, from the system clock or from a frozen value. Two
 * process-wide atomics hold the override, a flag and the ticks, and the flag decides which source
 * a reading uses. Advancing reads the current time through that same choice and then freezes the
 * result.
 */
#include "platform/engine/clock.hpp"

#include <atomic>
#include <chrono>
#include <ctime>

namespace leap {

namespace {

std::atomic<bool> gClockSet = false;
std::atomic<std::uint64_t> gClockTicks = 0;

std::uint64_t realLocalTicks() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(sinceEpoch).count();
    // Only the UTC offset is taken from the broken-down time; at one hour ahead it adds 3600 *
    // 10,000,000 ticks.
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return Clock::kUnixEpochTicks + static_cast<std::uint64_t>(ticks.count()) +
           static_cast<std::uint64_t>(local.tm_gmtoff * static_cast<long>(Clock::kTicksPerSecond));
}

}  // namespace

std::uint64_t Clock::nowTicks() {
    return gClockSet ? gClockTicks.load() : realLocalTicks();
}

void Clock::set(std::uint64_t ticks) {
    gClockTicks = ticks;
    // Raised after the ticks are stored, so a reader that sees the flag never gets the value from
    // before the first set.
    gClockSet = true;
}

void Clock::advanceSeconds(std::int64_t seconds) {
    // A negative amount works through unsigned wraparound: -1 second ends up subtracting
    // 10,000,000 ticks.
    const std::uint64_t base = nowTicks();
    set(base + static_cast<std::uint64_t>(seconds * static_cast<std::int64_t>(kTicksPerSecond)));
}

void Clock::release() {
    gClockSet = false;
}

bool Clock::isSet() {
    return gClockSet;
}

std::uint64_t Clock::ticksFromDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // Negative before 1970, and the unsigned sum below still comes out right. 1970-01-02 00:00:01
    // gives 86,401.
    const std::int64_t unixSeconds =
        date.time_since_epoch().count() * 86'400LL + hour * 3600LL + minute * 60LL + second;
    return kUnixEpochTicks +
           static_cast<std::uint64_t>(unixSeconds * static_cast<std::int64_t>(kTicksPerSecond));
}

}  // namespace leap
