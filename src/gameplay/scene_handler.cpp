/*
 * Drives a run from start to teardown by changing the shared run state, the HUD, the platform
 * spawner, the character and the camera follower. A start checks its dependencies, resets lives
 * and time scale, prepares the HUD, then lays platforms before spawning the character. Classic
 * levels up to 5 need two calls to startLevel, with a stored flag telling the tutorial call from
 * the playing call. Restart and return to menu both pass through clearRun, whose first half,
 * endRun, can also be called alone. Reviving builds a new character inside the same run and hands
 * it the saved coins.
 */
#include "gameplay/scene_handler.hpp"

#include <cstddef>
#include <string>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/infinite_platform_spawner.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/run_screens.hpp"
#include "gameplay/run_time_scale.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

// Inclusive bound: level 5 still has a tutorial phase, level 6 goes straight to play.
constexpr int kLastTutorialLevel = 5;
/// The level number for which the HUD shows all three powerups; an Infinite run asks for it.
constexpr int kAllPowerupsLevel = 5;

// The clip is assigned before play so that the source starts on the game track. Without a music
// source the run simply continues in silence.
void playGameMusic(World& world) {
    SoundManager& sound = SoundManager::Instance(world);
    if (!sound.bg) {
        logWarning("run: the sound manager has no music source; no game music");
        return;
    }
    sound.bg->clip = sound.bgMusicGame;
    sound.bg->play();
}

/// Shows only the tutorial group of `level`; any other level hides all five.
void showTutorialOfLevel(GameplayUIHandler& hud, int level) {
    // All five groups are hidden first, so a group left open by an earlier level cannot stay
    // beside the new one. Callers pass 0 to hide everything, since no case matches it.
    hud.TurnOffTutorial();
    hud.TurnOffTutorial2();
    hud.TurnOffTutorial3();
    hud.TurnOffTutorial4();
    hud.TurnOffTutorial5();
    switch (level) {
        case 1:
            hud.ShowTutorial();
            break;
        case 2:
            hud.ShowTutorial2();
            break;
        case 3:
            hud.ShowTutorial3();
            break;
        case 4:
            hud.ShowTutorial4();
            break;
        case 5:
            hud.ShowTutorial5();
            break;
        default:
            break;
    }
}

// Gives null both for a missing camera and for a camera without a follower, so callers need a
// single test.
CameraFollow* cameraFollower(const Ref<Camera>& cam) {
    return cam ? cam->getComponent<CameraFollow>() : nullptr;
}

}  // namespace

void SceneHandler::start() {
    Services& services = world().system<Services>();
    if (!services.purchases().isInappsDataLoaded) {
        RunScreens* screens = services.screens<RunScreens>();
        if (screens == nullptr || !screens->showPurchaseErrorPopup()) {
            logWarning("run: purchase data did not load and there is no error popup to say so");
        }
    }
    // The level holder may not have loaded yet, so the stored number is read directly.
    const PrefStore prefs = services.prefs();
    // Clearing the flag makes the next startLevel on these levels begin with the tutorial, even if
    // the last session ended between the tutorial call and the playing call.
    if (prefs.getInt(keys::kLevelNumber, keys::kLevelNumberDefault) <= kLastTutorialLevel) {
        prefs.deleteKey(keys::kIsTutorialShown);
    }
}

// On tutorial levels the stored flag selects the phase. At level 3 the first call reads 0, stores
// 1, shows the tutorial and returns without platforms or character; the second reads 1, starts
// play and deletes the flag, so a later restart shows the tutorial again. Above level 5 a single
// call does everything.
void SceneHandler::startLevel() {
    const PrefStore prefs = PrefStore::of(world());
    RunScreens* screens = world().system<Services>().screens<RunScreens>();
    GameplayUIHandler* hud = screens != nullptr ? screens->hud() : nullptr;
    // Checked before any state changes, so a refused start leaves the time scale, lives and menu
    // state as they were.
    if (hud == nullptr || !levelHandler || !platformSpawner) {
        logWarning(
            "run: startLevel needs the menu handler with its HUD, the level holder and "
            "the platform spawner; the level does not start");
        return;
    }
    screens->enterGameplayState();
    time().setTimeScale(kRunTimeScale);
    isGamePlay = true;
    Lives = 3;

    const int level = levelHandler->levelNumber;
    if (level == 2 && hud->powerSlider) {
        hud->powerSlider->setValue(-100.0f);
    }
    // Must run before the flag is read below: storing 1 here is what makes levels above 5 skip the
    // tutorial branch.
    if (level > kLastTutorialLevel) {
        prefs.setInt(keys::kIsTutorialShown, 1);
    }
    setActive(hud->leftButton, level >= 5);
    setActive(hud->rightButton, level >= 5);
    const int tutorialShown = prefs.getInt(keys::kIsTutorialShown, 0);

    hud->gameObject().setActive(true);
    setActive(hud->jumpTextForTutorial, false);
    hud->stopingSliderForTutorial = false;
    setActive(hud->distanceBar, false);
    hud->EnablePowerups(level);

    // Storing 1 before returning is what lets the next startLevel call reach the playing phase.
    // The power slider is held still until then, and isGamePlay is already true although no
    // character has been spawned by this call.
    if (tutorialShown == 0) {
        prefs.setInt(keys::kIsTutorialShown, 1);
        hud->moveSlider = false;
        showTutorialOfLevel(*hud, level);
        playGameMusic(world());
        return;
    }

    // Reported only past the tutorial branch, so showing a tutorial does not count as a level
    // start.
    reportProgressionEvent(world().system<Services>(), ProgressionStatus::Start,
                           events::levelProgression(level), events::kLevelProgress);
    showTutorialOfLevel(*hud, 0);
    hud->moveSlider = true;
    platformSpawner->spawnPlatformForLevel();
    spawnPlayer();
    playGameMusic(world());
    isRevivedOnce = false;
    // Undoes the flag stored by the tutorial call; levels above 5 keep theirs.
    if (level <= kLastTutorialLevel) {
        prefs.deleteKey(keys::kIsTutorialShown);
    }
}

// Unlike startLevel this has one phase, leaves the tutorial flag alone and does not need the level
// holder.
void SceneHandler::StartInifiniteMode() {
    RunScreens* screens = world().system<Services>().screens<RunScreens>();
    GameplayUIHandler* hud = screens != nullptr ? screens->hud() : nullptr;
    if (hud == nullptr || !platformSpawner) {
        logWarning(
            "run: StartInifiniteMode needs the menu handler with its HUD and the platform "
            "spawner; the run does not start");
        return;
    }
    screens->enterGameplayState();
    time().setTimeScale(kRunTimeScale);
    isGamePlay = true;
    Lives = 3;

    setActive(hud->leftButton, true);
    setActive(hud->rightButton, true);
    hud->gameObject().setActive(true);
    setActive(hud->jumpTextForTutorial, false);
    hud->stopingSliderForTutorial = false;
    setActive(hud->distanceBar, true);
    hud->EnablePowerups(kAllPowerupsLevel);
    reportProgressionEvent(world().system<Services>(), ProgressionStatus::Start,
                           events::kInfiniteMode, events::kLevelProgress);
    showTutorialOfLevel(*hud, 0);
    hud->moveSlider = true;

    platformSpawner->spawnPlatformForInifiniteMode();
    spawnPlayer();
    // Comes after spawnPlayer because the zone is given the transform of spawnedPlayer. Without
    // the template the run still starts, but on the first stretch of platforms only.
    if (ColliderForInfiniteMode) {
        col = world().instantiate(ColliderForInfiniteMode, nullptr);
        pointRecyclingAt(spawnedPlayer);
    } else {
        logWarning("run: no Infinite-mode recycling template; the row will not grow");
    }
    playGameMusic(world());
    isRevivedOnce = false;
}

void SceneHandler::pointRecyclingAt(const Ref<GameObject>& character) {
    auto* recycling = col ? col->getComponent<InfinitePlatformSpawner>() : nullptr;
    if (recycling != nullptr) {
        // A null character clears the target instead of leaving the zone on an earlier one.
        recycling->player = character ? character->transform() : Ref<Transform>();
    }
}

void SceneHandler::spawnPlayer() {
    // Read again at each spawn, because characterPrefab may have replaced the member with 0
    // without changing the stored choice.
    selectedPlayerNumber = PrefStore::of(world()).getInt(keys::kSelectedCharacter, 0);
    const Prefab* prefab = characterPrefab();
    if (prefab == nullptr) {
        return;
    }
    spawnedPlayer = instantiate(*prefab, playerPosition, 0.0f);
    // The follower keeps a transform of one particular character, so each newly spawned character
    // has to be assigned again here and in revivePlayer.
    if (CameraFollow* follower = cameraFollower(cam)) {
        follower->player = spawnedPlayer->transform();
    }
}

// selectedMode is used twice: clearRun needs it to remove the old run's zone, and the branch needs
// it to choose the new start. In Classic mode on levels 1–5 this leads back to the tutorial phase
// after a played run.
void SceneHandler::restartLevel() {
    clearRun();
    if (selectedMode == 1) {
        StartInifiniteMode();
    } else {
        startLevel();
    }
}

void SceneHandler::backToMenu() {
    clearRun();
    RunScreens* screens = world().system<Services>().screens<RunScreens>();
    if (screens != nullptr) {
        screens->showMainMenuAfterRun();
    }
    if (SoundManager::Instance(world()).bg) {
        SoundManager::Instance(world()).bg->stop();
    }
    if (screens != nullptr) {
        screens->loadingScreenShow();
    }
}

// Continues the current run: platforms, distance and the recycling zone are kept, and only the
// character is new. It does not destroy the previous character; spawnedPlayer just moves on to the
// new one, which is then the only one endRun can reach.
void SceneHandler::revivePlayer() {
    time().setTimeScale(kRunTimeScale);
    RunScreens* screens = world().system<Services>().screens<RunScreens>();
    if (screens != nullptr) {
        screens->hideLevelFailScreens();
        // An active HUD is left alone; the menu is switched only when the HUD is inactive or
        // absent.
        if (const GameplayUIHandler* hud = screens->hud();
            hud == nullptr || !hud->gameObject().activeSelf()) {
            screens->showGameplayScreen();
        }
    }

    selectedPlayerNumber = PrefStore::of(world()).getInt(keys::kSelectedCharacter, 0);
    const Prefab* prefab = characterPrefab();
    if (prefab == nullptr) {
        return;
    }
    // Starts as the run's start point and is replaced only if the revive platform has both a
    // handler and a spawn point.
    Vec3 position = playerPosition;
    platformHandler* platform =
        revivePlatform ? revivePlatform->getComponent<platformHandler>() : nullptr;
    if (platform != nullptr && platform->playerSpawnPosition) {
        position = platform->playerSpawnPosition->position();
    } else {
        logWarning(
            "run: no revive platform with a spawn point; the character returns to the "
            "start");
    }
    spawnedPlayer = instantiate(*prefab, position, 0.0f);
    if (CameraFollow* follower = cameraFollower(cam)) {
        follower->player = spawnedPlayer->transform();
    }
    // The zone outlives the character it was following, so it must be moved to the new one, just
    // like the camera.
    if (selectedMode == 1) {
        pointRecyclingAt(spawnedPlayer);
    }

    if (auto* player = spawnedPlayer->getComponent<PlayerController>()) {
        // The new character has its own coin counter, so the saved count is copied in before
        // updateUI writes it to the HUD.
        player->coinsCollected = coinsBeforeFall;
        player->updateUI();
        player->hasTouchedFlyingHurdle = false;
    }

    // An ordinary fall with 2 lives left skips this and keeps 2. The first revive at 0 lives gives
    // 1; the flag then blocks another gift until a new run's playing phase resets it.
    if (Lives <= 0 && !isRevivedOnce) {
        isRevivedOnce = true;
        Lives += 1;
        if (GameplayUIHandler* hud = screens != nullptr ? screens->hud() : nullptr) {
            setText(hud->LivesText, std::to_string(Lives));
        }
    }

    if (screens != nullptr) {
        screens->disableRevive();
    }
    // A respawn after an ordinary fall finds the music still playing; only a stopped one
    // starts again.
    if (const Ref<AudioSource>& music = SoundManager::Instance(world()).bg;
        music && !music->isPlaying()) {
        music->play();
    }

    const int level = levelHandler ? levelHandler->levelNumber : 0;
    // Passes for levels 10, 15, 20 and so on; level 5 is excluded by the lower bound, and the 0
    // used without a level holder fails it too. The hazard has to be requested here because this
    // path does not go through the platform spawner.
    if (level >= 7 && level % 5 == 0 && platformSpawner) {
        if (CameraFollow* follower = cameraFollower(cam)) {
            spawnHurdleForEnvironment(*follower, platformSpawner->environmentNumber);
        }
    }
}

void SceneHandler::endRun() {
    isGamePlay = false;
    // There may be no character, for instance when a run is left during its tutorial phase.
    if (spawnedPlayer) {
        destroy(*spawnedPlayer);
    }
    if (CameraFollow* follower = cameraFollower(cam)) {
        follower->removeAirborneHurdles();
    }
}

void SceneHandler::clearRun() {
    distanceCovered = 0;
    endRun();
    // The zone is removed only while selectedMode still names the run being cleared, so change the
    // mode after this call, not before.
    if (selectedMode == 1 && col) {
        destroy(*col);
    }
    if (platformSpawner) {
        platformSpawner->clearAllPlatforms();
    }
}

const Prefab* SceneHandler::characterPrefab() {
    // The range is tested before the element is read, so a stale stored number cannot index
    // outside the list. With 9 templates, 8 is accepted while 9 and -1 fall back to 0, as does a
    // number whose slot is empty.
    if (selectedPlayerNumber < 0 ||
        static_cast<std::size_t>(selectedPlayerNumber) >= playerPrefabs.size() ||
        !playerPrefabs[static_cast<std::size_t>(selectedPlayerNumber)]) {
        logWarning("run: no character template " + std::to_string(selectedPlayerNumber) +
                   "; character 0 plays instead");
        selectedPlayerNumber = 0;
        if (playerPrefabs.empty() || !playerPrefabs[0]) {
            logError("run: no character templates; no character spawned");
            return nullptr;
        }
    }
    // Points into playerPrefabs, so it is valid only until that list is changed; callers use it at
    // once.
    return &playerPrefabs[static_cast<std::size_t>(selectedPlayerNumber)];
}

}  // namespace leap
