/*
 * Turns the ticks left until an event ends into either whole days or an hours, minutes and seconds
 * split, then into the label's text; `inDays` decides which fields `text` reads.
 */
#include "online/event_countdown.hpp"

#include <cmath>

namespace leap {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr int kSecondsPerDay = 86'400;
constexpr int kSecondsPerHour = 3600;

// Pads 0 to 9 only: 7 gives "07", while 120 stays "120".
std::string twoDigits(int value) {
    return (value >= 0 && value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

EventCountdown EventCountdown::fromTicks(std::int64_t remainingTicks) {
    // Milliseconds, then seconds in single precision, as the label has always counted.
    const std::int64_t milliseconds = remainingTicks / kTicksPerMillisecond;
    const float secondsLeft = static_cast<float>(milliseconds) / 1000.0f;
    const int wholeSeconds = static_cast<int>(secondsLeft);
    EventCountdown countdown;
    // Part days are dropped: 172,799 s is 1 day.
    if (wholeSeconds >= kSecondsPerDay) {
        countdown.inDays = true;
        countdown.days = wholeSeconds / kSecondsPerDay;
        return countdown;
    }
    countdown.hours = wholeSeconds / kSecondsPerHour;
    const float rest = secondsLeft - static_cast<float>(countdown.hours * kSecondsPerHour);
    countdown.minutes = static_cast<int>(rest) / 60;
    // 3,725.4 s gives 1 hour, rest 125.4, so 2 minutes and 5.4, rounded to 5 seconds.
    countdown.seconds = static_cast<int>(std::lround(std::fmod(rest, 60.0f)));
    return countdown;
}

std::string EventCountdown::text() const {
    if (inDays) {
        return "Event ends in: " + twoDigits(days) + (days < 2 ? " Day" : " Days");
    }
    return "Event ends in: " + twoDigits(hours) + ":" + twoDigits(minutes) + ":" +
           twoDigits(seconds);
}

}  // namespace leap
