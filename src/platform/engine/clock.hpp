#pragma once

#include <cstdint>
#include <optional>

namespace leap {

/// The device's local date-time, as 100-nanosecond ticks since 0001-01-01 00:00 (the unit
/// of the saved moment texts). Real time by default; tests and the scripted player set it.
class Clock final {
public:
    /// Ticks per second of the local date-time.
    static constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::uint64_t kUnixEpochTicks = 621'355'968'000'000'000;

    /// The local date-time now, in ticks.
    static std::uint64_t nowTicks();

    /// Freezes the clock at `ticks` until it is set again or released.
    static void set(std::uint64_t ticks);
    /// Moves a set clock on (or back, with a negative amount) by whole seconds. A clock
    /// that runs in real time is first frozen at its current reading.
    static void advanceSeconds(std::int64_t seconds);
    /// Returns to the real local time.
    static void release();
    static bool isSet();

    /// Ticks of a local calendar date-time (proleptic Gregorian).
    static std::uint64_t ticksFromDate(int year, int month, int day, int hour = 0, int minute = 0,
                                       int second = 0);
};

}  // namespace leap
