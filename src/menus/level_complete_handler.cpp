/*
 * Works out the reward of a finished level, lets a watched ad double it, and pays it when the
 * player leaves. The amounts live in totalCoins and totalGems: onEnable() sets them,
 * doubleRewardResponse() may double them, and saveReward() pays whatever they hold at that moment.
 * Home and Next both advance the level number before they end the run, and Next then restarts the
 * run on the new level.
 */
#include "menus/level_complete_handler.hpp"

#include <cstdint>
#include <string>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/level_handler.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/interstitial_at_button.hpp"
#include "menus/run_lookup.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

inline constexpr int kLevelReward = 100;
inline constexpr int kProgressRewardEvery = 5;

}  // namespace

void LevelCompleteHandler::onEnable() {
    SceneHandler* run = liveRunController(world(), "level complete");
    if (run == nullptr) {
        return;
    }
    showPoseAndStopMusic(world(), happyCharacter, happyCharacters, run->selectedPlayerNumber,
                         "level complete");
    // Without a level handler the screen shows level 0, which also gives the plain next button.
    const int level = run->levelHandler ? run->levelHandler->levelNumber : 0;
    const PlayerController* player =
        run->spawnedPlayer ? run->spawnedPlayer->getComponent<PlayerController>() : nullptr;
    if (player == nullptr) {
        logWarning("menu: level complete: no character; the reward counts no coins");
    }
    // A character that collected 37 coins earns 137; without a character the reward is the flat
    // 100.
    totalCoins = (player != nullptr ? player->coinsCollected : 0) + kLevelReward;
    totalGems = 1;
    setText(levelNumber, "Level " + std::to_string(level));
    setText(coinText, std::to_string(totalCoins));
    setText(gemText, std::to_string(totalGems));
    if (rewardBtn) {
        rewardBtn->setInteractable(!run->gotDoubleReward);
    }
    // The level number is not advanced until the player leaves, so the next level is level + 1: on
    // level 4 the button is purple, on level 5 blue. The sum is done in 64 bits so that the
    // largest int does not overflow.
    const bool rewardNext = (std::int64_t{level} + 1) % kProgressRewardEvery == 0;
    if (nextBtn) {
        nextBtn->setSprite(rewardNext ? nextBtnPurple : nextBtnBlue);
    }
    if (nextBtnRewardImage) {
        nextBtnRewardImage->setActive(rewardNext);
    }
}

void LevelCompleteHandler::onClickHome() {
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kLevelCompleteHomeButton);
    SceneHandler* run = liveRunController(world(), "level complete home");
    if (run != nullptr) {
        if (run->levelHandler) {
            run->levelHandler->increaseLevelNumber();
        }
        run->backToMenu();
    }
    gameObject().setActive(false);
    // The result is ignored because Home has no restart to delay.
    interstitialAtButton(
        world(), world().system<Services>().cloud().canPlayAd_HomeButton_LevelCompleteScreen);
    saveReward();
}

void LevelCompleteHandler::onClickNext() {
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kLevelCompleteNextButton);
    SceneHandler* run = liveRunController(world(), "level complete next");
    if (run != nullptr) {
        if (run->levelHandler) {
            run->levelHandler->increaseLevelNumber();
        }
        run->endRun();
    }
    gameObject().setActive(false);
    // The reward must be paid before the next call, since for an ad-free player that call restarts
    // the level immediately.
    saveReward();
    interstitialThenRestart(
        *this, world().system<Services>().cloud().canPlayAd_NextLevelButton_LevelCompleteScreen,
        "playNextLevelWithDelay", [this] { playNextLevelWithDelay(); });
}

void LevelCompleteHandler::OnClickDoubleReward() {
    reportDesignEvent(world().system<Services>(), events::kLevelCompleteDoubleRewardButton);
    // This only asks for the ad; the totals change in doubleRewardResponse().
    AdsInitializer::Instance(world()).ShowAd(RewardedAdType::DOUBLEREWARD);
}

void LevelCompleteHandler::doubleRewardResponse() {
    if (rewardBtn) {
        rewardBtn->setInteractable(false);
    }
    // Doubling the fields, not just the texts, is what makes saveReward() pay the larger sum: 137
    // coins and 1 gem become 274 and 2.
    totalCoins *= 2;
    totalGems *= 2;
    if (SceneHandler* run = liveRunController(world(), "double reward"); run && run->levelHandler) {
        setText(levelNumber, "Level " + std::to_string(run->levelHandler->levelNumber));
    }
    setText(coinText, std::to_string(totalCoins));
    setText(gemText, std::to_string(totalGems));
}

// Each call pays again, so a way of leaving must call it once. The payment does not depend on a
// live run; only the lives do.
void LevelCompleteHandler::saveReward() {
    addCoins(world().system<Services>(), totalCoins);
    addGems(world().system<Services>(), totalGems);
    if (SceneHandler* run = liveRunController(world(), "level reward")) {
        run->Lives = 3;
    }
}

void LevelCompleteHandler::playNextLevelWithDelay() {
    // The run is looked up again here because the delayed call should not rely on a pointer taken
    // when Next was pressed.
    if (SceneHandler* run = liveRunController(world(), "next level")) {
        run->restartLevel();
    }
}

}  // namespace leap
