#pragma once

#include <cstdint>

#include "progression/reward_type.hpp"

namespace leap {

/// One level-progress reward: the level it belongs to, its kind and its amount (for a
/// character unlock, the character's number counted from 1).
struct progressRewards {
    std::int32_t levelNumber = 0;
    RewardType rewardType = RewardType::COINS;
    std::int32_t rewardCount = 0;
};

}  // namespace leap
