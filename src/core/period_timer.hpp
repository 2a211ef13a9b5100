#pragma once

#include <cstdint>
#include <string_view>

#include "core/pref_store.hpp"

// How the timed features (daily missions, daily rewards, special offers) measure a period
// from a saved start moment, both in Clock ticks.
namespace leap {

/// Milliseconds from `startTicks` to `now`: (now − start) / 10,000 in unsigned 64-bit
/// arithmetic. A start later than now wraps around to a huge value.
std::uint64_t periodElapsedMs(std::uint64_t startTicks, std::uint64_t now);

/// Seconds left of a period of `periodMs` milliseconds, in single precision; negative once
/// the period is over, and hugely negative when the start lies in the future.
float periodRemainingSeconds(std::uint64_t startTicks, std::int64_t periodMs, std::uint64_t now);

/// True when the remaining time is below 0: exactly `periodMs` after the start is not over
/// yet, one millisecond more is.
bool isPeriodOver(std::uint64_t startTicks, std::int64_t periodMs, std::uint64_t now);

/// The start moment saved under `key` of `prefs` as a tick text; 0 (long ago) when the key
/// is absent or holds no moment.
std::uint64_t savedPeriodStart(PrefStore prefs, std::string_view key);

}  // namespace leap
