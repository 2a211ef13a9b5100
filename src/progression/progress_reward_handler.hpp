#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/render/sprite.hpp"
#include "progression/progress_rewards.hpp"

namespace leap {

/// The level-progress rewards screen: the reward table of the first `totalLevels` Classic
/// levels (every fifth entry authored with the scene, the others by rule) and the pictures
/// of the reward kinds, which the main menu's progress button also shows.
class ProgressRewardHandler final : public Component {
public:
    std::int32_t totalLevels = 50;
    /// Entry k belongs to level k + 1; the scene sets the entries of levels 5, 10, 15, ...
    std::vector<progressRewards> allProgressRewards;
    SpritePtr environmentSprite1;
    SpritePtr environmentSprite2;
    SpritePtr coinsSprite;
    SpritePtr gemSprite;
    SpritePtr inactiveCrownBG;
    SpritePtr activeCrownBG;
    SpritePtr inactivelevelBG;
    SpritePtr activeLevelBG;
    SpritePtr inactiveBarBG;
    SpritePtr activeBarBG;
    SpritePtr invincibilitySprite;
    SpritePtr trajactorySprite;
    SpritePtr shieldSprite;
    /// Entry j pictures character number j + 2.
    std::vector<SpritePtr> characterSprites;

    /// Fills the table, then hides the screen.
    void start() override;
    /// Sizes the table to `totalLevels` and writes every entry whose level is not a multiple
    /// of 5: coins worth 50 × level, or on multiples of 3 as many gems as the level.
    void initializeProgressRewards();
};

/// The reward of Classic `level` (from 1): the authored entry of `table` on multiples of 5,
/// else the rule of `initializeProgressRewards`; empty when the table has no such level.
std::optional<progressRewards> progressRewardOfLevel(const std::vector<progressRewards>& table,
                                                     int level);

}  // namespace leap
