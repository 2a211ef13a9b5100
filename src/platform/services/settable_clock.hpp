#pragma once

#include <atomic>
#include <cstdint>

#include "platform/services/clock.hpp"
#include "platform/services/system_clock.hpp"

namespace leap {

/// A clock that follows the real local time until it is set, and then stands at the moment
/// it was set to: tests and the scripted player use it, so "seven days later" is a line,
/// not a wait. Safe to read from any thread.
class SettableClock final : public Clock {
public:
    std::uint64_t nowTicks() const override;

    /// Freezes the clock at `ticks` until it is set again or released.
    void set(std::uint64_t ticks);
    /// Moves a set clock on (or back, with a negative amount) by whole seconds. A clock
    /// that runs in real time is first frozen at its current reading.
    void advanceSeconds(std::int64_t seconds);
    /// Returns to the real local time.
    void release();
    bool isSet() const { return set_; }

private:
    SystemClock real_;
    std::atomic<bool> set_ = false;
    std::atomic<std::uint64_t> ticks_ = 0;
};

}  // namespace leap
