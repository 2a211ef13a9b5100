#include "menus/main_menu.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/ad_free.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/current_level.hpp"
#include "gameplay/dont_destroy_video_on_load.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "menus/run_lookup.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/video/video_player.hpp"
#include "progression/progress_reward_handler.hpp"

namespace leap {
namespace {

constexpr float kStatsRefreshSeconds = 2.0f;
constexpr float kPlayDelaySeconds = 5.0f;
constexpr float kStaticBackgroundMaxSeconds = 5.0f;
constexpr int kLastLockedInfiniteLevel = 5;
constexpr int kMilestoneEvery = 5;

void switchTo(MenuStates state) {
    if (!MenuHandler::Instance) {
        logWarning("menu: main menu: no menu handler to switch screens");
        return;
    }
    MenuHandler::Instance->switchMenu(state);
}

bool claimed(int level) {
    return PrefStore::getInt(keys::isRewardeClaimed(level)) != 0;
}

// Stops at the first milestone waiting: only the reward track's few levels are ever
// claimed, so a far level costs a handful of reads, not one per milestone below it.
bool milestoneWaitingBelow(int level) {
    for (std::int64_t milestone = kMilestoneEvery; milestone < level;
         milestone += kMilestoneEvery) {
        if (!claimed(static_cast<int>(milestone))) {
            return true;
        }
    }
    return false;
}

ProgressRewardHandler* progressRewardHandler() {
    if (!MenuHandler::Instance || !MenuHandler::Instance->ProgressRewardsScreen) {
        return nullptr;
    }
    return MenuHandler::Instance->ProgressRewardsScreen->getComponent<ProgressRewardHandler>();
}

bool backgroundVideoPlaying() {
    if (!DontDestroyVideoOnLoad::videoBG) {
        return false;
    }
    const auto* video =
        DontDestroyVideoOnLoad::videoBG->gameObject().getComponentInChildren<VideoPlayer>(true);
    return video != nullptr && video->isPlaying();
}

}  // namespace

void MainMenu::start() {
    updateStats();
    updateProgressLevelButton();
    updateInfiniteButton();
}

void MainMenu::onEnable() {
    updateStats();
    startRoutine(staticBackground());
    invoke(&MainMenu::updateStats, kStatsRefreshSeconds, "updateStats");
    if (!isAdFree()) {
        world().system<Services>().ads().RequestBanner();
    }
    updateProgressLevelButton();
    updateInfiniteButton();
}

void MainMenu::updateStats() {
    setText(coinsText, std::to_string(PrefStore::getInt(keys::kCoins)));
    setText(gemsText, std::to_string(PrefStore::getInt(keys::kGems)));
}

void MainMenu::updateProgressLevelButton() {
    const int level = currentLevelNumber();
    int pictured = 1;
    bool waiting = false;
    if (level > 1) {
        waiting = !claimed(level - 1);
        pictured = waiting ? level - 1 : level;
    }
    setActive(GoldCrownOnProgressLevelButton, waiting);
    setActive(SilverCrownOnProgressLevelButton, !waiting);
    setText(levelNumberProgressLevelButton, std::to_string(pictured));

    setActive(iImage, milestoneWaitingBelow(level));

    const ProgressRewardHandler* rewards = progressRewardHandler();
    if (rewards == nullptr) {
        logWarning("menu: main menu: no progress rewards on MenuHandler.ProgressRewardsScreen");
        return;
    }
    const std::optional<progressRewards> reward =
        progressRewardOfLevel(rewards->allProgressRewards, pictured);
    if (!reward) {
        logDebug("menu: main menu: level " + std::to_string(pictured) +
                 " has no progress reward to picture");
        return;
    }
    const RewardLook look = rewards->lookOf(*reward);
    setText(RewardAmountProgressLevelButton, look.text);
    if (RewardImageOnProgressLevelButton && look.picture) {
        RewardImageOnProgressLevelButton->setSprite(look.picture);
    }
}

void MainMenu::updateInfiniteButton() {
    const bool open = currentLevelNumber() > kLastLockedInfiniteLevel;
    if (infiniteModeBtn) {
        infiniteModeBtn->setInteractable(open);
        if (auto* animation = infiniteModeBtn->getComponent<Animator>()) {
            animation->setEnabled(open);
        }
    } else {
        logWarning("menu: main menu: no Infinite button; set MainMenu.infiniteModeBtn");
    }
    setActive(infiniteLockText, !open);
}

Routine MainMenu::staticBackground() {
    float elapsed = 0.0f;
    while (!backgroundVideoPlaying() && elapsed <= kStaticBackgroundMaxSeconds) {
        co_await endOfFrame();
        elapsed += time().deltaTime();
    }
    if (backgroundVideoPlaying()) {
        setActive(StaticBG, false);
    }
}

void MainMenu::onClickSettings() {
    playButtonClick();
    switchTo(MenuStates::SETTINGS);
}

void MainMenu::onClickPowerups() {
    playButtonClick();
    switchTo(MenuStates::POWERUPS);
}

void MainMenu::onClickShop() {
    playButtonClick();
    switchTo(MenuStates::SHOP);
}

void MainMenu::onClickCharacterSelection() {
    playButtonClick();
    switchTo(MenuStates::CHARACTERSELECTION);
}

void MainMenu::onClickEnvironmentSelection() {
    onClickCharacterSelection();
}

void MainMenu::onClickRewards() {
    playButtonClick();
    switchTo(MenuStates::DAILYREWARDS);
}

void MainMenu::onClickDailyMissions() {
    playButtonClick();
    switchTo(MenuStates::DAILYMISSIONS);
}

void MainMenu::onClickProgressRewards() {
    playButtonClick();
    switchTo(MenuStates::PROGRESSREWARDS);
}

void MainMenu::onClickLeaderboardButton() {
    playButtonClick();
    switchTo(MenuStates::LEADERBOARD);
    world().system<Services>().cloud().onClickLeaderboardButton();
}

void MainMenu::onClicktutorialBtn() {
    playButtonClick();
    if (MenuHandler::Instance) {
        MenuHandler::Instance->currentState = MenuStates::TUTORIAL;
    }
}

void MainMenu::onClicktutorialCloseBtn() {
    playButtonClick();
    switchTo(MenuStates::MAINMENU);
}

void MainMenu::onClickFreeCoins() {
    playButtonClick();
    AdsInitializer::Instance().ShowAd(RewardedAdType::FREECOINS);
}

void MainMenu::onClickNoAds() {
    playButtonClick();
}

void MainMenu::onClickMoreCoins() {
    playButtonClick();
}

void MainMenu::onClickMoreGems() {
    playButtonClick();
}

void MainMenu::modeSelect(int mode) {
    SceneHandler* run = liveRunController("modeSelect");
    if (run == nullptr) {
        return;
    }
    run->selectedMode = mode;
    if (mode == 0) {
        reportDesignEvent(events::kMainMenuClassicButton);
    } else if (mode == 1) {
        reportDesignEvent(events::kMainMenuInfiniteButton);
    }
}

void MainMenu::onClickPlay(int envNo) {
    playButtonClick();
    SceneHandler* run = liveRunController("onClickPlay");
    if (run == nullptr || !run->platformSpawner) {
        logWarning("menu: main menu: no platform spawner to take environment " +
                   std::to_string(envNo) + "; the run does not start");
        return;
    }
    run->platformSpawner->environmentNumber = envNo;
    invoke(&MainMenu::playWithDelay, kPlayDelaySeconds, "playWithDelay");
    if (MenuHandler::Instance) {
        MenuHandler::Instance->loadingScreenShow();
    }
    reportDesignEvent(events::kEnvSelectionPlayButton);
    Services& services = world().system<Services>();
    services.ads().destroyBanner();
    if (!isAdFree()) {
        if (services.cloud().canPlayAd_PlayButton_MainMenuScreen) {
            AdsInitializer::Instance().ShowAdInterstitial();
        }
        services.cloud().updateAdBooleans();
    }
}

void MainMenu::playWithDelay() {
    SceneHandler* run = liveRunController("playWithDelay");
    if (run == nullptr) {
        return;
    }
    if (run->selectedMode == 0) {
        run->startLevel();
    } else if (run->selectedMode == 1) {
        run->StartInifiniteMode();
    }
    switchTo(MenuStates::GAMEPLAY);
}

}  // namespace leap
