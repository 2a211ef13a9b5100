/*
 * Turns the text of the `--ads` option into changes to the house ad settings. The option is handed
 * to `applyOptionItems` with `applyItem` as the handler of a single item, which returns an empty
 * text on success or a message for the player.
 */
#include "platform/services/house_ad_settings.hpp"

#include <charconv>
#include <optional>

#include "platform/services/option_items.hpp"

namespace leap {
namespace {

/// Longest start or load time an option may ask for, in real seconds.
constexpr float kMaxSeconds = 600.0f;
// The error text for `not-ready=` spells this limit out, so the two must change together.
constexpr int kMaxNotReadyReports = 100;

std::string applyItem(std::string_view item, HouseAdSettings& settings) {
    if (item == "never-ready") {
        settings.neverReady = true;
        return "";
    }
    if (item == "fail-loads") {
        settings.loadsFail = true;
        return "";
    }
    if (item == "no-fill") {
        settings.fillRate = 0.0f;
        return "";
    }
    // Without an equals sign the whole item becomes the key and the value is empty. A mode with a
    // value, such as "no-fill=1", matches no mode above and no key below, so it ends as unknown.
    const std::size_t equals = item.find('=');
    const std::string_view key = item.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
    if (key == "init" || key == "latency") {
        const std::optional<float> seconds = optionNumber(value, 0.0f, kMaxSeconds);
        if (!seconds) {
            return "--ads " + std::string(key) + "= needs seconds from 0 to 600";
        }
        (key == "init" ? settings.initializeSeconds : settings.loadSeconds) = *seconds;
        return "";
    }
    if (key == "fill") {
        const std::optional<float> rate = optionNumber(value, 0.0f, 1.0f);
        if (!rate) {
            return "--ads fill= needs a share from 0 to 1";
        }
        settings.fillRate = *rate;
        return "";
    }
    if (key == "not-ready") {
        int count = 0;
        const char* end = value.data() + value.size();
        const auto [stop, problem] = std::from_chars(value.data(), end, count);
        // `from_chars` stops at the first character it cannot use, so "3x" parses as 3 and is
        // refused because `stop` is not at the end. "-1" parses and fails the range check.
        if (value.empty() || problem != std::errc() || stop != end || count < 0 ||
            count > kMaxNotReadyReports) {
            return "--ads not-ready= needs a whole number from 0 to 100";
        }
        settings.notReadyReports = count;
        return "";
    }
    return "--ads does not know \"" + std::string(item) +
           "\"; use never-ready, fail-loads, no-fill, init=S, not-ready=N, latency=S or fill=R";
}

}  // namespace

std::string applyAdsOption(std::string_view option, HouseAdSettings& settings) {
    return applyOptionItems(
        option, "--ads", [&settings](std::string_view item) { return applyItem(item, settings); });
}

}  // namespace leap
