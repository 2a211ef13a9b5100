#include "core/period_timer.hpp"

#include "core/tick_text.hpp"

namespace leap {

namespace {

constexpr std::uint64_t kTicksPerMs = 10'000;

}  // namespace

std::uint64_t periodElapsedMs(std::uint64_t startTicks, std::uint64_t now) {
    return (now - startTicks) / kTicksPerMs;
}

float periodRemainingSeconds(std::uint64_t startTicks, std::int64_t periodMs, std::uint64_t now) {
    // The difference is taken in signed 64-bit (every elapsed value fits: at most
    // 2^64 / 10,000) so that neither a wrapped start nor a float rounding of a long
    // period can turn an over period into a running one.
    const std::int64_t leftMs =
        periodMs - static_cast<std::int64_t>(periodElapsedMs(startTicks, now));
    return static_cast<float>(leftMs) / 1000.0F;
}

bool isPeriodOver(std::uint64_t startTicks, std::int64_t periodMs, std::uint64_t now) {
    return periodRemainingSeconds(startTicks, periodMs, now) < 0.0F;
}

std::uint64_t savedPeriodStart(PrefStore prefs, std::string_view key) {
    return parseTickText(prefs.getString(key)).value_or(0);
}

}  // namespace leap
