#pragma once

#include <cstdint>

namespace leap {

/// The device's local date-time, as 100-nanosecond ticks since 0001-01-01 00:00 (the unit
/// of the saved moment texts). The game reads it through its services; the real clock is
/// `SystemClock`, and tests and the scripted player use a `SettableClock`.
class Clock {
public:
    /// Ticks per second of the local date-time.
    static constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::uint64_t kUnixEpochTicks = 621'355'968'000'000'000;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    /// The local date-time now, in ticks. Safe to call from any thread.
    virtual std::uint64_t nowTicks() const = 0;

    /// Ticks of a local calendar date-time (proleptic Gregorian).
    static std::uint64_t ticksFromDate(int year, int month, int day, int hour = 0, int minute = 0,
                                       int second = 0);
};

}  // namespace leap
