/*
 * Splits an option's text at its commas for a caller's function to apply, and parses bounded
 * numbers strictly.
 */
#include "platform/services/option_items.hpp"

#include <charconv>
#include <cmath>

namespace leap {

std::string applyOptionItems(std::string_view option, std::string_view flag,
                             const std::function<std::string(std::string_view item)>& apply) {
    if (option.empty()) {
        return std::string(flag) + " needs at least one item";
    }
    while (true) {
        // Empty items are passed on too: "a,,b" calls `apply` with "a", "" and "b". Items applied
        // before a failing one stay applied.
        const std::size_t comma = option.find(',');
        if (std::string error = apply(option.substr(0, comma)); !error.empty()) {
            return error;
        }
        if (comma == std::string_view::npos) {
            return "";
        }
        option.remove_prefix(comma + 1);
    }
}

std::optional<float> optionNumber(std::string_view text, float low, float high) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // Trailing text such as "1.5x" is refused. NaN passes both range comparisons, so it needs the
    // finite check.
    if (text.empty() || problem != std::errc() || stop != end || !std::isfinite(value) ||
        value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace leap
