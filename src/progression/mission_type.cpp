/*
 * Links each mission type to the saved counter that measures its progress, so the missions screen
 * can read progress without knowing the types.
 */
#include "progression/mission_type.hpp"

#include "core/pref_keys.hpp"

namespace leap {

std::optional<std::string_view> dailyCounterKey(MissionType type) {
    switch (type) {
        case MissionType::LEVELCOMPLETION:
            return keys::kLevelsCompletedToday;
        case MissionType::COINSPENT:
            return keys::kCoinsSpentToday;
        case MissionType::GEMSPENT:
            return keys::kGemsSpentToday;
        case MissionType::POWERUPSPENT:
            return keys::kPowerupsUsedToday;
        case MissionType::ADSWATCHED:
            return keys::kAdsWatchedToday;
        case MissionType::JUMPSMADE:
            return keys::kJumpsDoneToday;
        case MissionType::DIED:
            return keys::kDiedToday;
    }
    // A value without a case above ends here, and the missions screen then shows it with 0
    // progress.
    return std::nullopt;
}

}  // namespace leap
