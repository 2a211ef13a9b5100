/*
 * Drives the home screen: it shows the balances and the state of the progress and Infinite
 * buttons, routes button presses to other screens, and starts runs. Showing the screen refreshes
 * everything from saved values and starts a routine that hides the still background once the video
 * plays. A run starts in steps that share the scene's run object: modeSelect() stores the mode,
 * onClickPlay() stores the environment and shows the loading screen, and playWithDelay() reads the
 * mode and begins play. The environment must be stored before that delayed call fires.
 */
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
#include "platform/engine/world.hpp"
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
// Infinite mode stays locked through level 5 and opens at level 6.
constexpr int kLastLockedInfiniteLevel = 5;
constexpr int kMilestoneEvery = 5;

void switchTo(World& world, MenuStates state) {
    if (!MenuHandler::Instance(world)) {
        logWarning("menu: main menu: no menu handler to switch screens");
        return;
    }
    MenuHandler::Instance(world)->switchMenu(state);
}

bool claimed(World& world, int level) {
    return PrefStore::of(world).getInt(keys::isRewardeClaimed(level)) != 0;
}

// Stops at the first milestone waiting: only the reward track's few levels are ever
// claimed, so a far level costs a handful of reads, not one per milestone below it.
bool milestoneWaitingBelow(World& world, int level) {
    // The current level is excluded because it is not completed yet: level 10 checks only
    // milestone 5, level 12 checks 5 and 10. The 64-bit counter cannot overflow when it steps past
    // a level near the int limit, and the cast back fits because the milestone is below level.
    for (std::int64_t milestone = kMilestoneEvery; milestone < level;
         milestone += kMilestoneEvery) {
        if (!claimed(world, static_cast<int>(milestone))) {
            return true;
        }
    }
    return false;
}

// The handler is a component on the progress rewards screen's object, so it is reached through the
// menu handler. Callers must expect null when any link is absent.
ProgressRewardHandler* progressRewardHandler(World& world) {
    if (!MenuHandler::Instance(world) || !MenuHandler::Instance(world)->ProgressRewardsScreen) {
        return nullptr;
    }
    return MenuHandler::Instance(world)
        ->ProgressRewardsScreen->getComponent<ProgressRewardHandler>();
}

bool backgroundVideoPlaying(World& world) {
    if (!DontDestroyVideoOnLoad::videoBG(world)) {
        return false;
    }
    const auto* video =
        DontDestroyVideoOnLoad::videoBG(world)->gameObject().getComponentInChildren<VideoPlayer>(
            true);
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
    // The second refresh picks up a balance that changed shortly after the screen appeared.
    invoke(&MainMenu::updateStats, kStatsRefreshSeconds, "updateStats");
    // An ad-free player gets no banner request; onClickPlay() removes the banner again.
    if (!isAdFree(PrefStore::of(world()))) {
        world().system<Services>().ads().RequestBanner();
    }
    updateProgressLevelButton();
    updateInfiniteButton();
}

void MainMenu::updateStats() {
    const PrefStore prefs = PrefStore::of(world());
    setText(coinsText, std::to_string(prefs.getInt(keys::kCoins)));
    setText(gemsText, std::to_string(prefs.getInt(keys::kGems)));
}

// The button pictures the level just completed while its reward is unclaimed, otherwise the
// current level. At level 7 with level 6 unclaimed it shows 6 and the gold crown; once that is
// claimed it shows 7 and the silver crown. Level 1 has no completed level before it, so it shows 1
// with silver.
void MainMenu::updateProgressLevelButton() {
    const int level = currentLevelNumber(world());
    int pictured = 1;
    bool waiting = false;
    if (level > 1) {
        waiting = !claimed(world(), level - 1);
        pictured = waiting ? level - 1 : level;
    }
    setActive(GoldCrownOnProgressLevelButton, waiting);
    setActive(SilverCrownOnProgressLevelButton, !waiting);
    setText(levelNumberProgressLevelButton, std::to_string(pictured));

    // This marker looks at every earlier milestone, not just the previous level: at level 12 an
    // unclaimed level 5 turns it on even when level 11 is claimed.
    setActive(iImage, milestoneWaitingBelow(world(), level));

    // The crowns and the number are already set by now, so a missing handler or reward leaves only
    // the amount and picture as they were.
    const ProgressRewardHandler* rewards = progressRewardHandler(world());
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
    // A reward look without a picture keeps the sprite already on the button.
    if (RewardImageOnProgressLevelButton && look.picture) {
        RewardImageOnProgressLevelButton->setSprite(look.picture);
    }
}

void MainMenu::updateInfiniteButton() {
    const bool open = currentLevelNumber(world()) > kLastLockedInfiniteLevel;
    if (infiniteModeBtn) {
        // The animator follows the same condition, so a locked button does not keep animating.
        infiniteModeBtn->setInteractable(open);
        if (auto* animation = infiniteModeBtn->getComponent<Animator>()) {
            animation->setEnabled(open);
        }
    } else {
        logWarning("menu: main menu: no Infinite button; set MainMenu.infiniteModeBtn");
    }
    setActive(infiniteLockText, !open);
}

// Checks once per frame until the video plays or about five seconds have been counted. The second
// check after the loop tells the two cases apart: after a timeout without video, the still
// background stays visible.
Routine MainMenu::staticBackground() {
    float elapsed = 0.0f;
    while (!backgroundVideoPlaying(world()) && elapsed <= kStaticBackgroundMaxSeconds) {
        co_await endOfFrame();
        elapsed += time().deltaTime();
    }
    if (backgroundVideoPlaying(world())) {
        setActive(StaticBG, false);
    }
}

void MainMenu::onClickSettings() {
    playButtonClick(world());
    switchTo(world(), MenuStates::SETTINGS);
}

void MainMenu::onClickPowerups() {
    playButtonClick(world());
    switchTo(world(), MenuStates::POWERUPS);
}

void MainMenu::onClickShop() {
    playButtonClick(world());
    switchTo(world(), MenuStates::SHOP);
}

void MainMenu::onClickCharacterSelection() {
    playButtonClick(world());
    switchTo(world(), MenuStates::CHARACTERSELECTION);
}

void MainMenu::onClickEnvironmentSelection() {
    // Environments are reached by way of the character screen, which leads on to them after a
    // selection, so both buttons share one path.
    onClickCharacterSelection();
}

void MainMenu::onClickRewards() {
    playButtonClick(world());
    switchTo(world(), MenuStates::DAILYREWARDS);
}

void MainMenu::onClickDailyMissions() {
    playButtonClick(world());
    switchTo(world(), MenuStates::DAILYMISSIONS);
}

void MainMenu::onClickProgressRewards() {
    playButtonClick(world());
    switchTo(world(), MenuStates::PROGRESSREWARDS);
}

void MainMenu::onClickLeaderboardButton() {
    playButtonClick(world());
    switchTo(world(), MenuStates::LEADERBOARD);
    world().system<Services>().cloud().onClickLeaderboardButton();
}

void MainMenu::onClicktutorialBtn() {
    playButtonClick(world());
    if (MenuHandler::Instance(world())) {
        // Only the recorded state changes here, with no switchMenu() call; closing the tutorial
        // does go through a full switch to the main menu.
        MenuHandler::Instance(world())->currentState = MenuStates::TUTORIAL;
    }
}

void MainMenu::onClicktutorialCloseBtn() {
    playButtonClick(world());
    switchTo(world(), MenuStates::MAINMENU);
}

void MainMenu::onClickFreeCoins() {
    playButtonClick(world());
    AdsInitializer::Instance(world()).ShowAd(RewardedAdType::FREECOINS);
}

void MainMenu::onClickNoAds() {
    playButtonClick(world());
}

void MainMenu::onClickMoreCoins() {
    playButtonClick(world());
}

void MainMenu::onClickMoreGems() {
    playButtonClick(world());
}

void MainMenu::modeSelect(int mode) {
    SceneHandler* run = liveRunController(world(), "modeSelect");
    if (run == nullptr) {
        return;
    }
    // The mode is kept on the run until playWithDelay() picks the start call from it: 0 for
    // startLevel(), 1 for StartInifiniteMode().
    run->selectedMode = mode;
    if (mode == 0) {
        reportDesignEvent(world().system<Services>(), events::kMainMenuClassicButton);
    } else if (mode == 1) {
        reportDesignEvent(world().system<Services>(), events::kMainMenuInfiniteButton);
    }
}

void MainMenu::onClickPlay(int envNo) {
    playButtonClick(world());
    SceneHandler* run = liveRunController(world(), "onClickPlay");
    // This check comes before anything is scheduled or shown, so a failed start leaves the menu as
    // it was, without a loading screen.
    if (run == nullptr || !run->platformSpawner) {
        logWarning("menu: main menu: no platform spawner to take environment " +
                   std::to_string(envNo) + "; the run does not start");
        return;
    }
    // The spawner has to know the environment before the run starts five seconds later; the
    // loading screen fills that gap.
    run->platformSpawner->environmentNumber = envNo;
    invoke(&MainMenu::playWithDelay, kPlayDelaySeconds, "playWithDelay");
    if (MenuHandler::Instance(world())) {
        MenuHandler::Instance(world())->loadingScreenShow();
    }
    reportDesignEvent(world().system<Services>(), events::kEnvSelectionPlayButton);
    Services& services = world().system<Services>();
    // The banner is removed outside the ad-free test, so one requested before the player became
    // ad-free goes too.
    services.ads().destroyBanner();
    if (!isAdFree(PrefStore::of(world()))) {
        // The switch is read before updateAdBooleans() is called, so the refresh does not decide
        // this press.
        if (services.cloud().canPlayAd_PlayButton_MainMenuScreen) {
            AdsInitializer::Instance(world()).ShowAdInterstitial();
        }
        services.cloud().updateAdBooleans();
    }
}

void MainMenu::playWithDelay() {
    // The run is looked up afresh because five seconds have passed since the press. If it is gone,
    // the method returns without switching to gameplay.
    SceneHandler* run = liveRunController(world(), "playWithDelay");
    if (run == nullptr) {
        return;
    }
    if (run->selectedMode == 0) {
        run->startLevel();
    } else if (run->selectedMode == 1) {
        run->StartInifiniteMode();
    }
    // The run is started first and the gameplay screen is switched to afterwards.
    switchTo(world(), MenuStates::GAMEPLAY);
}

}  // namespace leap
