#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace leap {

/// Which daily counter a mission measures.
enum class MissionType : std::int32_t {
    LEVELCOMPLETION = 0,
    COINSPENT = 1,
    GEMSPENT = 2,
    POWERUPSPENT = 3,
    ADSWATCHED = 4,
    JUMPSMADE = 5,
    DIED = 6
};

/// The saved daily counter `type` measures; empty for a value outside the enumeration.
std::optional<std::string_view> dailyCounterKey(MissionType type);

}  // namespace leap
