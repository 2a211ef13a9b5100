/*
 * Reads the milestone rewards, the mission catalogue and the period lengths from a content section
 * into plain structures. Each field is read with its allowed range or list of names, and require
 * adds the rules that a range cannot express. Mission numbers are not read but given afterwards
 * from the order of the list.
 */
#include "progression/progression_content.hpp"

#include <string>

#include "core/content_section.hpp"

namespace leap {
namespace {

// Ten milestones, five levels apart, set the upper bound of an entry's level at 50.
constexpr std::size_t kMilestoneCount = 10;
constexpr int kMilestoneEvery = 5;
constexpr int kMaxRewardCount = 100000;
constexpr int kFirstUnlockableCharacter = 2;
constexpr int kLastUnlockableCharacter = 9;
constexpr std::size_t kMaxMissions = 100;
/// Every period draws three missions, all different.
constexpr std::size_t kMinMissions = 3;
/// What fits on one line of a mission's row.
constexpr std::size_t kMaxDescriptionBytes = 21;
constexpr int kMaxMissionTarget = 100000;
/// A period from a second to a year.
constexpr std::int64_t kMinPeriodMs = 1000;
// The LL on the first factor makes the whole product 64-bit; the result, 31,622,400,000, does not
// fit in 32 bits.
constexpr std::int64_t kMaxPeriodMs = 366LL * 24 * 60 * 60 * 1000;

}  // namespace

void readProgressRewards(ContentSection& file, std::vector<progressRewards>& out) {
    file.list("progressRewards", out, kMilestoneCount,
              [](ContentSection& entry, progressRewards& reward) {
                  std::size_t type = 0;
                  entry.whole("level", reward.levelNumber, kMilestoneEvery,
                              kMilestoneEvery * static_cast<int>(kMilestoneCount));
                  // The position of the name is cast straight to RewardType, so this list must
                  // keep the enumeration's order. A new kind has to take the same place in both.
                  entry.choice("type", type,
                               {"GEM", "COINS", "CHARACTERUNLOCK", "ENVIRONMENTUNLOCK1",
                                "ENVIRONMENTUNLOCK2", "SHIELDPOWER", "INVINCIBILITYPOWER",
                                "TRAJACTORYPOWER"});
                  // Zero is allowed because the environment unlocks do not use the count.
                  entry.whole("count", reward.rewardCount, 0, kMaxRewardCount);
                  reward.rewardType = static_cast<RewardType>(type);
                  entry.require(reward.levelNumber % kMilestoneEvery == 0,
                                "level must be a multiple of 5");
                  // The upper bound keeps the number to one digit, which the claim relies on: it
                  // reads just the first digit of a text such as "#7".
                  entry.require(reward.rewardType != RewardType::CHARACTERUNLOCK ||
                                    (reward.rewardCount >= kFirstUnlockableCharacter &&
                                     reward.rewardCount <= kLastUnlockableCharacter),
                                "count of a character unlock must be a character number from 2 "
                                "to 9");
              });
}

void readMissions(ContentSection& file, std::vector<Missions>& out) {
    file.list("missions", out, kMaxMissions, [](ContentSection& entry, Missions& mission) {
        std::size_t type = 0;
        std::size_t reward = 0;
        entry.text("description", mission.missionDescription, kMaxDescriptionBytes);
        entry.whole("target", mission.missionTarget, 1, kMaxMissionTarget);
        // These names follow the order of MissionType for the same reason: the index is cast to
        // it.
        entry.choice("type", type,
                     {"LEVELCOMPLETION", "COINSPENT", "GEMSPENT", "POWERUPSPENT", "ADSWATCHED",
                      "JUMPSMADE", "DIED"});
        entry.choice("reward", reward, {"GEM", "COINS"});
        entry.whole("amount", mission.rewardValue, 1, kMaxRewardCount);
        mission.missionType = static_cast<MissionType>(type);
        mission.rewardType = reward == 0 ? RewardType::GEM : RewardType::COINS;
        // This is a plain substring test, so a target of 1000 must be written "1000" and not
        // "1,000".
        entry.require(mission.missionDescription.find(std::to_string(mission.missionTarget)) !=
                          std::string::npos,
                      "description must state the target");
    });
    file.require(out.size() >= kMinMissions, "missions must list at least 3 missions");
    // The number is also part of the key of the saved claim mark, so reordering the catalogue
    // changes which mission an existing mark belongs to.
    for (std::size_t index = 0; index < out.size(); ++index) {
        out[index].missionID = static_cast<int>(index) + 1;
    }
}

void readProgressionPeriods(ContentSection& file, ProgressionPeriodsContent& out) {
    file.section("periods", [&out](ContentSection& periods) {
        periods.whole("dailyMissionsMs", out.dailyMissionsMs, kMinPeriodMs, kMaxPeriodMs);
        periods.whole("dailyRewardsMs", out.dailyRewardsMs, kMinPeriodMs, kMaxPeriodMs);
    });
}

}  // namespace leap
