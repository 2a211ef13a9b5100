#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"
#include "progression/progress_rewards.hpp"

namespace leap {

class ScrollRect;
class UI_ProgressReward;

/// How a reward is pictured: its picture, and the text beside it (the amount, "#" and a
/// character number, or the environment's name).
struct RewardLook {
    SpritePtr picture;
    std::string text;
};

/// The level-progress rewards screen: the reward table of the first `totalLevels` Classic
/// levels (every fifth entry authored with the scene, the others by rule), one row per level
/// that lights up once the level is completed and offers its reward until claimed, and the
/// pictures of the reward kinds, which the main menu's progress button also shows.
class ProgressRewardHandler final : public Component {
public:
    std::int32_t totalLevels = 50;
    /// Row k belongs to level k + 1.
    std::vector<Ref<UI_ProgressReward>> UI_allProgressRewards;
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

    /// Scrolled on each showing to the first reward waiting, else to the level being played.
    Ref<ScrollRect> trackScroll;

    /// Fills the table and the rows, then hides the screen.
    void start() override;
    /// Each showing: the rows' states from the level number and the claimed rewards.
    void onEnable() override;
    /// Sizes the table to `totalLevels` and writes every entry whose level is not a multiple
    /// of 5: coins worth 50 × level, or on multiples of 3 as many gems as the level. Then
    /// `setupUI`.
    void initializeProgressRewards();
    /// Writes each row's level, reward and inactive pictures from the table; then
    /// `checkStatus`.
    void setupUI();
    /// Rows of completed levels take the active pictures and offer their claim unless it
    /// was made; the other rows show a claim button that cannot be pressed.
    void checkStatus();
    void onClickCloseBtn();

    /// The picture and text of `reward`; no picture for a character without one.
    RewardLook lookOf(const progressRewards& reward) const;

private:
    /// The track segment and backgrounds of a completed level's row, or of a locked one.
    void showPictures(UI_ProgressReward& row, bool active) const;
    void scrollToNextReward();
};

/// The reward of Classic `level` (from 1): the authored entry of `table` on multiples of 5,
/// else the rule of `initializeProgressRewards`; empty when the table has no such level.
std::optional<progressRewards> progressRewardOfLevel(const std::vector<progressRewards>& table,
                                                     int level);

}  // namespace leap
