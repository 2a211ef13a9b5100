// Saved moments: any text is a moment or none; a moment's text reads back as the same
// moment, and the period timer gives an answer for it at any "now".
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/period_timer.hpp"
#include "core/tick_text.hpp"
#include "fuzz/scratch_dir.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::uint64_t> moment = leap::parseTickText(leap::fuzz::asText(data, size));
    if (!moment) {
        return 0;
    }
    if (leap::parseTickText(leap::tickText(*moment)) != moment) {
        __builtin_trap();
    }
    constexpr std::int64_t kDayMs = 86'400'000;
    constexpr std::uint64_t kNows[] = {0, 638'000'000'000'000'000,
                                       std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t now : kNows) {
        const float left = leap::periodRemainingSeconds(*moment, kDayMs, now);
        if (leap::isPeriodOver(*moment, kDayMs, now) != (left < 0.0F)) {
            __builtin_trap();
        }
    }
    return 0;
}
