#pragma once

namespace leap {

/// The kind of a mission or level-progress reward.
enum class RewardType {
    GEM = 0,
    COINS = 1,
    CHARACTERUNLOCK = 2,
    ENVIRONMENTUNLOCK1 = 3,
    ENVIRONMENTUNLOCK2 = 4,
    SHIELDPOWER = 5,
    INVINCIBILITYPOWER = 6,
    TRAJACTORYPOWER = 7
};

}  // namespace leap
