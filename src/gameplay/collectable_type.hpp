#pragma once

namespace leap {

/// What an Infinite-mode pickup gives: a life, a gem or one powerup of a kind.
enum class CollectableType {
    LIVE = 0,
    GEM = 1,
    INVINCIBILITY_POWERUP = 2,
    SHIELD_POWERUP = 3,
    PARABOLA_POWERUP = 4
};

}  // namespace leap
