#pragma once

#include <cstdint>
#include <vector>

#include "progression/missions.hpp"
#include "progression/progress_rewards.hpp"

namespace leap {

class ContentSection;

/// Reads "progressRewards": the level-progress rewards of the milestone levels 5, 10, ...
/// 50, one entry per milestone that pays something.
void readProgressRewards(ContentSection& file, std::vector<progressRewards>& out);

/// Reads "missions": the daily missions' catalogue, at least three entries, each numbered
/// by its place in the list (from 1), with a description that states its target and fits
/// on one line of the mission's row.
void readMissions(ContentSection& file, std::vector<Missions>& out);

/// "periods": how long one set of daily missions and one daily reward last, in
/// milliseconds of the wall clock.
struct ProgressionPeriodsContent {
    std::int64_t dailyMissionsMs = 0;
    std::int64_t dailyRewardsMs = 0;
};
void readProgressionPeriods(ContentSection& file, ProgressionPeriodsContent& out);

}  // namespace leap
