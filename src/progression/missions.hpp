#pragma once

#include <cstdint>
#include <string>

#include "progression/mission_type.hpp"
#include "progression/reward_type.hpp"

namespace leap {

/// One entry of the daily missions' catalogue: bring the counter of `missionType` to
/// `missionTarget` in one period to earn `rewardValue` gems or coins.
struct Missions {
    /// The sentence on the mission's row; it states the target.
    std::string missionDescription;
    /// Carried with the entry; nothing reads it.
    std::int32_t missionValue = 0;
    std::int32_t missionTarget = 0;
    /// Carried with the entry; nothing reads it.
    bool isCompleted = false;
    /// `GEM` or `COINS`.
    RewardType rewardType = RewardType::GEM;
    std::int32_t rewardValue = 0;
    /// The entry's 1-based position in the catalogue.
    std::int32_t missionID = -1;
    MissionType missionType = MissionType::LEVELCOMPLETION;
};

}  // namespace leap
