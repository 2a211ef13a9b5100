#include "progression/progress_reward_handler.hpp"

#include <cstddef>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace leap {
namespace {

constexpr int kMilestoneEvery = 5;

progressRewards ruleReward(int level) {
    if (level % 3 != 0) {
        return {level, RewardType::COINS, 50 * level};
    }
    return {level, RewardType::GEM, level};
}

}  // namespace

std::optional<progressRewards> progressRewardOfLevel(const std::vector<progressRewards>& table,
                                                     int level) {
    if (level < 1 || static_cast<std::size_t>(level) > table.size()) {
        return std::nullopt;
    }
    if (level % kMilestoneEvery == 0) {
        return table[static_cast<std::size_t>(level - 1)];
    }
    return ruleReward(level);
}

void ProgressRewardHandler::start() {
    initializeProgressRewards();
    gameObject().setActive(false);
}

void ProgressRewardHandler::initializeProgressRewards() {
    if (totalLevels < 0) {
        logWarning("menu: progress rewards: totalLevels is negative; no rewards");
        totalLevels = 0;
    }
    allProgressRewards.resize(static_cast<std::size_t>(totalLevels));
    for (int level = 1; level <= totalLevels; ++level) {
        if (level % kMilestoneEvery != 0) {
            allProgressRewards[static_cast<std::size_t>(level - 1)] = ruleReward(level);
        }
    }
}

}  // namespace leap
