#pragma once

#include <vector>

#include "progression/progress_rewards.hpp"

namespace leap {

class ContentSection;

/// Reads "progressRewards": the level-progress rewards of the milestone levels 5, 10, ...
/// 50, one entry per milestone that pays something.
void readProgressRewards(ContentSection& file, std::vector<progressRewards>& out);

}  // namespace leap
