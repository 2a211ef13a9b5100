#include "progression/progression_content.hpp"

#include "core/content_section.hpp"

namespace leap {
namespace {

constexpr std::size_t kMilestoneCount = 10;
constexpr int kMilestoneEvery = 5;
constexpr int kMaxRewardCount = 100000;
constexpr int kFirstUnlockableCharacter = 2;
constexpr int kLastUnlockableCharacter = 9;
/// A period from a second to a year.
constexpr std::int64_t kMinPeriodMs = 1000;
constexpr std::int64_t kMaxPeriodMs = 366LL * 24 * 60 * 60 * 1000;

}  // namespace

void readProgressRewards(ContentSection& file, std::vector<progressRewards>& out) {
    file.list("progressRewards", out, kMilestoneCount,
              [](ContentSection& entry, progressRewards& reward) {
                  std::size_t type = 0;
                  entry.whole("level", reward.levelNumber, kMilestoneEvery,
                              kMilestoneEvery * static_cast<int>(kMilestoneCount));
                  entry.choice("type", type,
                               {"GEM", "COINS", "CHARACTERUNLOCK", "ENVIRONMENTUNLOCK1",
                                "ENVIRONMENTUNLOCK2", "SHIELDPOWER", "INVINCIBILITYPOWER",
                                "TRAJACTORYPOWER"});
                  entry.whole("count", reward.rewardCount, 0, kMaxRewardCount);
                  reward.rewardType = static_cast<RewardType>(type);
                  entry.require(reward.levelNumber % kMilestoneEvery == 0,
                                "level must be a multiple of 5");
                  entry.require(reward.rewardType != RewardType::CHARACTERUNLOCK ||
                                    (reward.rewardCount >= kFirstUnlockableCharacter &&
                                     reward.rewardCount <= kLastUnlockableCharacter),
                                "count of a character unlock must be a character number from 2 "
                                "to 9");
              });
}

void readProgressionPeriods(ContentSection& file, ProgressionPeriodsContent& out) {
    file.section("periods", [&out](ContentSection& periods) {
        periods.whole("dailyMissionsMs", out.dailyMissionsMs, kMinPeriodMs, kMaxPeriodMs);
        periods.whole("dailyRewardsMs", out.dailyRewardsMs, kMinPeriodMs, kMaxPeriodMs);
    });
}

}  // namespace leap
