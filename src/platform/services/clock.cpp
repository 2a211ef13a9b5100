/*
 * Converts a calendar date-time to ticks by counting seconds from 1970 and shifting them to the
 * year 1 epoch.
 */
#include "platform/services/clock.hpp"

#include <chrono>

namespace leap {

std::uint64_t Clock::ticksFromDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // Signed, so earlier dates work: 1969-12-31 23:59:59 is -1 and ends 10,000,000 ticks below
    // kUnixEpochTicks.
    const std::int64_t unixSeconds =
        date.time_since_epoch().count() * 86'400LL + hour * 3600LL + minute * 60LL + second;
    return kUnixEpochTicks +
           static_cast<std::uint64_t>(unixSeconds * static_cast<std::int64_t>(kTicksPerSecond));
}

}  // namespace leap
