/*
 * Reads either the real clock or a fixed moment, chosen by one flag.
 */
#include "platform/services/settable_clock.hpp"

namespace leap {

std::uint64_t SettableClock::nowTicks() const {
    return set_ ? ticks_.load() : real_.nowTicks();
}

void SettableClock::set(std::uint64_t ticks) {
    ticks_ = ticks;
    // Raised after the ticks are stored, so a reader that sees the flag finds the new moment.
    set_ = true;
}

void SettableClock::advanceSeconds(std::int64_t seconds) {
    const std::uint64_t base = nowTicks();
    set(base + static_cast<std::uint64_t>(seconds * static_cast<std::int64_t>(kTicksPerSecond)));
}

void SettableClock::release() {
    set_ = false;
}

}  // namespace leap
