/*
 * Gives local time in ticks: it starts from `kUnixEpochTicks`, adds the system clock's time in
 * ten-millionths of a second, then shifts by the zone offset `localtime_r` finds for that same
 * instant.
 */
#include "platform/services/system_clock.hpp"

#include <chrono>
#include <ctime>

namespace leap {

std::uint64_t SystemClock::nowTicks() const {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(sinceEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return kUnixEpochTicks + static_cast<std::uint64_t>(ticks.count()) +
           static_cast<std::uint64_t>(local.tm_gmtoff * static_cast<long>(kTicksPerSecond));
}

}  // namespace leap
