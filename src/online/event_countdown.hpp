#pragma once

#include <cstdint>
#include <string>

namespace leap {

/// The leaderboard's countdown to the end of an event, as shown: whole days from a day
/// left on, else hours, minutes and seconds (the seconds rounded to the nearest whole one,
/// so 59.6 s left shows "00:00:60").
struct EventCountdown {
    bool inDays = false;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    /// The countdown for `remainingTicks` (100-ns ticks, more than 0) left.
    static EventCountdown fromTicks(std::int64_t remainingTicks);
    /// "Event ends in: 02 Days", "Event ends in: 01 Day", "Event ends in: 03:04:05".
    std::string text() const;

    bool operator==(const EventCountdown&) const = default;
};

}  // namespace leap
