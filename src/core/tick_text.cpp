/*
 * Converts moments between 64-bit tick counts and decimal text, and reads the present moment from
 * the clock of the given services.
 */
#include "core/tick_text.hpp"

#include <charconv>

#include "core/services.hpp"

namespace leap {

std::string tickText(std::uint64_t ticks) {
    return std::to_string(ticks);
}

std::optional<std::uint64_t> parseTickText(std::string_view text) {
    std::uint64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // The parse stops at the first non-digit without an error, so "12a" is refused only because
    // stop is short of end.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return ticks;
}

std::uint64_t nowTicks(const Services& services) {
    return services.clock().nowTicks();
}

std::string tickTextNow(const Services& services) {
    return tickText(nowTicks(services));
}

}  // namespace leap
