#pragma once

#include "monetisation/rewarded_ad_type.hpp"

namespace leap {

class World;

/// The grant of a rewarded ad watched to its end in `world`: the daily ads counter goes up whatever
/// the purpose; then free coins pay 500 coins, a revive continues the run, a character step
/// counts towards the character on show, and a double reward doubles the level's reward
/// on show. A character step or double reward whose screen is no longer on show grants
/// nothing more.
void grantRewardedAd(World& world, RewardedAdType purpose);

}  // namespace leap
