/*
 * Reads the system clock and formats moments as UTC text.
 */
#include "cloud/store/unix_time.hpp"

#include <chrono>
#include <ctime>

namespace leap::cloud {

UnixSeconds unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string isoUtc(UnixSeconds moment) {
    const auto seconds = static_cast<std::time_t>(moment);
    std::tm utc{};
    // Fills the local struct, so concurrent calls share no static buffer.
    gmtime_r(&seconds, &utc);
    // A four-digit year needs 20 characters plus the terminator.
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, length);
}

}  // namespace leap::cloud
