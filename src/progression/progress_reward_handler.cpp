/*
 * Builds the level reward table, draws it as rows and keeps their claim state current. start()
 * fills the rule-based entries, then setupUI() writes the fixed parts of each row and
 * checkStatus() sets what depends on progress. Later showings repeat only checkStatus() and the
 * scrolling, so a change to the table needs setupUI() again to be seen. Row index, table index and
 * level number are tied throughout: index k is level k + 1. Claims are only read here, from the
 * saved flags.
 */
#include "progression/progress_reward_handler.hpp"

#include <algorithm>
#include <cstddef>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/current_level.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "progression/reward_screens.hpp"
#include "progression/ui_progress_reward.hpp"

namespace leap {
namespace {

constexpr int kMilestoneEvery = 5;

// Level 7 gives 350 coins and level 9 gives 9 gems. Callers keep multiples of 5 away from it, so
// level 15 takes its authored entry although it divides by 3.
progressRewards ruleReward(int level) {
    if (level % 3 != 0) {
        return {level, RewardType::COINS, 50 * level};
    }
    return {level, RewardType::GEM, level};
}

void setSprite(const Ref<Image>& image, const SpritePtr& sprite) {
    if (image) {
        image->setSprite(sprite);
    }
}

void setInteractable(const Ref<Button>& button, bool interactable) {
    if (button) {
        button->setInteractable(interactable);
    }
}

}  // namespace

std::optional<progressRewards> progressRewardOfLevel(const std::vector<progressRewards>& table,
                                                     int level) {
    // Levels below 1 are turned away first, since a negative number cast to size_t would become
    // huge.
    if (level < 1 || static_cast<std::size_t>(level) > table.size()) {
        return std::nullopt;
    }
    // Level 10 reads table[9]. Other levels are worked out by the rule instead of read, so the
    // answer does not depend on initializeProgressRewards() having filled them; the table only has
    // to be long enough.
    if (level % kMilestoneEvery == 0) {
        return table[static_cast<std::size_t>(level - 1)];
    }
    return ruleReward(level);
}

void ProgressRewardHandler::start() {
    initializeProgressRewards();
    gameObject().setActive(false);
}

void ProgressRewardHandler::onEnable() {
    checkStatus();
    scrollToNextReward();
}

void ProgressRewardHandler::initializeProgressRewards() {
    // A negative count would turn into an enormous size in the resize below.
    if (totalLevels < 0) {
        logWarning("menu: progress rewards: totalLevels is negative; no rewards");
        totalLevels = 0;
    }
    // Authored entries within the range survive the resize, and those past totalLevels are
    // dropped. A multiple of 5 without an authored entry keeps the default of 0 coins, as the loop
    // skips it.
    allProgressRewards.resize(static_cast<std::size_t>(totalLevels));
    for (int level = 1; level <= totalLevels; ++level) {
        if (level % kMilestoneEvery != 0) {
            allProgressRewards[static_cast<std::size_t>(level - 1)] = ruleReward(level);
        }
    }
    setupUI();
}

void ProgressRewardHandler::setupUI() {
    // The shorter list decides, so spare rows stay as they are and levels without a row are not
    // drawn.
    const std::size_t rows = std::min(UI_allProgressRewards.size(), allProgressRewards.size());
    for (std::size_t index = 0; index < rows; ++index) {
        UI_ProgressReward* row = UI_allProgressRewards[index].get();
        if (row == nullptr) {
            continue;
        }
        const progressRewards& reward = allProgressRewards[index];
        const std::string level = std::to_string(index + 1);
        setText(row->levelNumber, level);
        setText(row->crownLevelNumber, level);
        row->rewardType = reward.rewardType;
        // Every row starts out locked; checkStatus() at the end lights the completed ones.
        showPictures(*row, false);
        const RewardLook look = lookOf(reward);
        setText(row->rewardCount, look.text);
        if (look.picture) {
            setSprite(row->rewardImage, look.picture);
        }
    }
    checkStatus();
}

void ProgressRewardHandler::checkStatus() {
    const int current = currentLevelNumber(world());
    // totalLevels is clamped here too, because this can run without initializeProgressRewards()
    // having corrected a negative value.
    const std::size_t rows =
        std::min(UI_allProgressRewards.size(), static_cast<std::size_t>(std::max(totalLevels, 0)));
    for (std::size_t index = 0; index < rows; ++index) {
        UI_ProgressReward* row = UI_allProgressRewards[index].get();
        if (row == nullptr) {
            continue;
        }
        const int level = static_cast<int>(index) + 1;
        const Ref<GameObject> claim = objectOf(row->claimButton);
        // The current level itself is not yet completed: with current at 4, rows 1 to 3 light up
        // and row 4 stays locked.
        if (level < current) {
            if (PrefStore::of(world()).getInt(keys::isRewardeClaimed(level)) != 0) {
                setActive(claim, false);
                setActive(objectOf(row->claimedImage), true);
            } else {
                setActive(claim, true);
                setInteractable(row->claimButton, true);
            }
            showPictures(*row, true);
        } else {
            // The button stays visible but cannot be pressed, unlike a claimed row, where it is
            // hidden.
            setActive(claim, true);
            setInteractable(row->claimButton, false);
            showPictures(*row, false);
        }
    }
}

void ProgressRewardHandler::showPictures(UI_ProgressReward& row, bool active) const {
    setSprite(row.crownBG, active ? activeCrownBG : inactiveCrownBG);
    setSprite(row.levelBG, active ? activeLevelBG : inactivelevelBG);
    setSprite(row.bar, active ? activeBarBG : inactiveBarBG);
}

void ProgressRewardHandler::onClickCloseBtn() {
    clickBackToMainMenu(world());
}

RewardLook ProgressRewardHandler::lookOf(const progressRewards& reward) const {
    // The plain amount is the default text; only character and environment rewards replace it.
    RewardLook look{nullptr, std::to_string(reward.rewardCount)};
    switch (reward.rewardType) {
        case RewardType::GEM:
            look.picture = gemSprite;
            break;
        case RewardType::COINS:
            look.picture = coinsSprite;
            break;
        case RewardType::CHARACTERUNLOCK: {
            // Pictures start at character number 2, so number 2 uses entry 0. Number 1 gives -1,
            // which logs the warning and leaves the picture null, with the text still "#1".
            const int entry = reward.rewardCount - 2;
            if (entry >= 0 && static_cast<std::size_t>(entry) < characterSprites.size()) {
                look.picture = characterSprites[static_cast<std::size_t>(entry)];
            } else {
                logWarning("progression: progress rewards: no picture of character number " +
                           std::to_string(reward.rewardCount));
            }
            look.text = "#" + std::to_string(reward.rewardCount);
            break;
        }
        case RewardType::ENVIRONMENTUNLOCK1:
            look.picture = environmentSprite1;
            look.text = "SNOW";
            break;
        case RewardType::ENVIRONMENTUNLOCK2:
            look.picture = environmentSprite2;
            look.text = "LAVA";
            break;
        case RewardType::SHIELDPOWER:
            look.picture = shieldSprite;
            break;
        case RewardType::INVINCIBILITYPOWER:
            look.picture = invincibilitySprite;
            break;
        case RewardType::TRAJACTORYPOWER:
            look.picture = trajactorySprite;
            break;
    }
    return look;
}

void ProgressRewardHandler::scrollToNextReward() {
    const RectTransform* content = trackScroll ? trackScroll->content() : nullptr;
    const RectTransform* view = trackScroll ? trackScroll->viewport() : nullptr;
    // The empty check also keeps the clamp bounds below in order and the row height from dividing
    // by zero.
    if (content == nullptr || view == nullptr || UI_allProgressRewards.empty()) {
        return;
    }
    // The rows are of one height and run from the top: centre the first reward waiting to
    // be claimed, else the row of the level being played (or the last row).
    const float contentHeight = content->rect().height;
    const float viewHeight = view->rect().height;
    // Everything fits, so there is nothing to scroll, and the last line would divide by zero or by
    // a negative height.
    if (contentHeight <= viewHeight) {
        return;
    }
    const int rows = static_cast<int>(UI_allProgressRewards.size());
    const int current = currentLevelNumber(world());
    int row = std::clamp(current - 1, 0, rows - 1);
    // With current at 12 and levels 1 to 3 claimed, level 4 is the first one open and row becomes
    // 3.
    for (int level = 1; level < current && level <= rows; ++level) {
        if (PrefStore::of(world()).getInt(keys::isRewardeClaimed(level)) == 0) {
            row = level - 1;
            break;
        }
    }
    const float rowHeight = contentHeight / static_cast<float>(rows);
    // Takes the row's middle and backs up half a view. With 50 rows, a content height of 5000 and
    // a view of 1000, row 9 has its middle at 950, so the view starts at 450.
    const float fromTop = (static_cast<float>(row) + 0.5f) * rowHeight - viewHeight / 2.0f;
    // The position runs from 1 at the top to 0 at the bottom: 450 of the 4000 scrollable units
    // gives 0.8875.
    trackScroll->setVerticalNormalizedPosition(1.0f - fromTop / (contentHeight - viewHeight));
}

}  // namespace leap
