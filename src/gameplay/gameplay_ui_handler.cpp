/*
 * Drives the HUD of a run. While moveSlider is set, the power bar swings between its turning
 * points, and its distance from the centre gives jumpPower; a jump lesson or the pause screen
 * clears the flag. A powerup click replaces the kind's running routine, which uses one item,
 * switches the effect on, drains the button's fill and switches the effect off at the end. On the
 * kind's tutorial level the routine starts the level instead and leaves the effect on. Run state
 * lives in the SceneHandler, and the character is looked up anew for each action because there may
 * be none.
 */
#include "gameplay/gameplay_ui_handler.hpp"

#include <cmath>
#include <string>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/current_level.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/run_screens.hpp"
#include "gameplay/run_time_scale.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

inline constexpr float kFullPower = 100.0f;
/// The bar moves `sliderSpeed` per frame of this rate, by real time, so it swings as fast
/// on every display.
inline constexpr float kBarReferenceFramesPerSecond = 60.0f;
// The jump lesson of level 2 holds the bar once a step lands this close to the centre.
inline constexpr float kLessonStopBand = 1.0f;
inline constexpr float kUseStepSeconds = 0.25f;
inline constexpr float kShieldBlinkSeconds = 0.5f;
// Six changes of 0.5 s keep the shield working for 3 s after its button has drained. The count
// must stay even, so that the last change leaves the floor visible for the next use.
inline constexpr int kShieldBlinkChanges = 6;
inline constexpr float kInvincibilityGraceSeconds = 1.0f;
inline constexpr int kFirstLevelWithAllPowerups = 5;

/// The button and radial fill of a powerup button object.
void setButtonState(const Ref<GameObject>& button, bool interactable, float fill) {
    if (!button) {
        return;
    }
    if (Button* control = button->getComponent<Button>()) {
        control->setInteractable(interactable);
    }
    if (Image* image = button->getComponent<Image>()) {
        image->setFillAmount(fill);
    }
}

}  // namespace

void GameplayUIHandler::awake() {
    // The callback holds a Ref and tests it before use, so a notice that arrives after the HUD is
    // gone does nothing.
    backgroundListener_ = world().system<Application>().addPauseListener(
        [self = Ref<GameplayUIHandler>(*this)](bool inBackground) {
            if (self && inBackground) {
                self->pauseInBackground();
            }
        });
}

void GameplayUIHandler::onDestroy() {
    world().system<Application>().removePauseListener(backgroundListener_);
}

void GameplayUIHandler::onEnable() {
    // A decreaseSlider left over from a downward swing need not be cleared: update() tests
    // increaseSlider first, and the next turn sets both flags.
    increaseSlider = true;
}

void GameplayUIHandler::start() {
    for (PowerupKind kind : kPowerupKinds) {
        setText(powerup(kind).countLabel,
                std::to_string(powerupCount(PrefStore::of(world()), kind)));
    }
    for (const PowerupControls& controls : powerups) {
        setButtonState(controls.button, true, 1.0f);
    }
    if (!powerSlider) {
        logWarning("run: HUD has no power bar; set GameplayUIHandler.powerSlider");
    }
}

void GameplayUIHandler::update() {
    if (!powerSlider) {
        return;
    }
    if (moveSlider) {
        // Unscaled time also keeps the step independent of the run's time scale. At speed 2, a
        // frame of 0.05 s moves the bar 6 units.
        const float step = sliderSpeed * time().unscaledDeltaTime() * kBarReferenceFramesPerSecond;
        if (increaseSlider) {
            powerSlider->setValue(powerSlider->value() + step);
            if (powerSlider->value() >= sliderMaxValue) {
                increaseSlider = false;
                decreaseSlider = true;
            }
        } else if (decreaseSlider) {
            powerSlider->setValue(powerSlider->value() - step);
            if (powerSlider->value() <= sliderMinValue) {
                decreaseSlider = false;
                increaseSlider = true;
            }
        }
        const int level = currentLevelNumber(world());
        // Level 1 stops the bar on its first moving frame, wherever it is; level 2 lets it swing
        // until a step ends within 1 unit of the centre. That band is 2 units wide, so a longer
        // step can pass over it, and the bar then swings on until a later step lands inside.
        if (level == 1 || (level == 2 && std::fabs(powerSlider->value()) <= kLessonStopBand)) {
            moveSlider = false;
            stopingSliderForTutorial = true;
            // Snapped to the exact centre, so that the lesson's jump gets the full 100 below.
            powerSlider->setValue(0.0f);
            setActive(jumpTextForTutorial, true);
        }
    }
    // Derived even while the bar stands still. A bar at -30 or at 30 gives 70, and either default
    // end gives 0.
    jumpPower = kFullPower - std::fabs(powerSlider->value());
}

void GameplayUIHandler::updateUI(int coins) {
    setText(coinCount, std::to_string(coins));
}

void GameplayUIHandler::EnablePowerups(int levelNo) {
    if (levelNo <= 0) {
        return;
    }
    if (levelNo >= kFirstLevelWithAllPowerups) {
        // The member pointers let one loop switch three parts in turn: first the containers, then
        // the buttons, then the count badges.
        for (Ref<GameObject> PowerupControls::*part :
             {&PowerupControls::container, &PowerupControls::button,
              &PowerupControls::countBadge}) {
            for (const PowerupControls& controls : powerups) {
                setActive(controls.*part, true);
            }
        }
        return;
    }
    // The comparison also hides the containers of the other kinds, so one left on by an earlier
    // call does not stay. Level 1 matches no kind and hides them all.
    for (const PowerupKindInfo& kind : kPowerupTable) {
        setActive(powerup(kind.kind).container, levelNo == kind.tutorialLevel);
    }
    for (const PowerupKindInfo& kind : kPowerupTable) {
        if (levelNo == kind.tutorialLevel) {
            setActive(powerup(kind.kind).button, true);
            // A tutorial use costs nothing, so no count is shown beside its button.
            setActive(powerup(kind.kind).countBadge, false);
        }
    }
}

void GameplayUIHandler::ShowTutorial() {
    setGroupActive(TutroialObjects, true);
}
void GameplayUIHandler::ShowTutorial2() {
    setGroupActive(TutroialObjects2, true);
}
void GameplayUIHandler::ShowTutorial3() {
    setGroupActive(TutroialObjects3, true);
}
void GameplayUIHandler::ShowTutorial4() {
    setGroupActive(TutroialObjects4, true);
}
void GameplayUIHandler::ShowTutorial5() {
    setGroupActive(TutroialObjects5, true);
}
void GameplayUIHandler::TurnOffTutorial() {
    setGroupActive(TutroialObjects, false);
}
void GameplayUIHandler::TurnOffTutorial2() {
    setGroupActive(TutroialObjects2, false);
}
void GameplayUIHandler::TurnOffTutorial3() {
    setGroupActive(TutroialObjects3, false);
}
void GameplayUIHandler::TurnOffTutorial4() {
    setGroupActive(TutroialObjects4, false);
}
void GameplayUIHandler::TurnOffTutorial5() {
    setGroupActive(TutroialObjects5, false);
}

void GameplayUIHandler::TapToPlayTutorial() {
    run_.get(world()).startLevel();
}

void GameplayUIHandler::onClickPause() {
    run_.get(world()).isPause = true;
    SoundManager::Instance(world()).playOnce(SoundEffects::BUTTONCLICK);
    reportDesignEvent(world().system<Services>(), events::kGameplayPauseButton);
    openPauseScreen();
}

void GameplayUIHandler::pauseInBackground() {
    SceneHandler& run = run_.get(world());
    if (!gameObject().activeInHierarchy() || !run.isGamePlay || run.isPause) {
        return;
    }
    const RunScreens* screens = world().system<Services>().screens<RunScreens>();
    // Asked separately from the run flags, so that the pause screen does not open over an end
    // screen.
    if (screens != nullptr && screens->isEndScreenShowing()) {
        return;
    }
    // Set before the screen opens; a further background notice then stops at the isPause test
    // above.
    run.isPause = true;
    openPauseScreen();
}

void GameplayUIHandler::openPauseScreen() {
    if (RunScreens* screens = world().system<Services>().screens<RunScreens>()) {
        screens->showPauseScreen();
    } else {
        logWarning("menu: pause: no menu handler; the pause screen is not shown");
    }
    // The bar runs on unscaled time, so a time scale of 0 would not stop it; it has to be held by
    // its own flag.
    moveSlider = false;
    time().setTimeScale(kPausedTimeScale);
}

void GameplayUIHandler::onClickMoveRightButton() {
    if (PlayerController* player = currentPlayer()) {
        player->isWalkingRight = true;
    }
}

void GameplayUIHandler::onUnClickMoveRightButton() {
    if (PlayerController* player = currentPlayer()) {
        player->isWalkingRight = false;
    }
}

void GameplayUIHandler::onClickMoveLeftButton() {
    if (PlayerController* player = currentPlayer()) {
        player->isWalkingLeft = true;
    }
}

void GameplayUIHandler::onUnClickMoveLeftButton() {
    if (PlayerController* player = currentPlayer()) {
        player->isWalkingLeft = false;
    }
}

void GameplayUIHandler::stopPowerupRoutine(PowerupKind kind) {
    RoutineHandle& handle = powerup(kind).use;
    if (handle) {
        stopRoutine(handle);
        handle = {};
    }
}

void GameplayUIHandler::onClickPowerup(PowerupKind kind, const Ref<GameObject>& button) {
    // Keeps one countdown per kind. An older one left running would switch off the new use's
    // effect when its own time ran out.
    stopPowerupRoutine(kind);
    if (powerupCount(PrefStore::of(world()), kind) > 0 || isTutorialUse(kind)) {
        powerup(kind).use = startRoutine(powerupRoutine(kind, button));
    }
}

// The button is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Routine GameplayUIHandler::powerupRoutine(PowerupKind kind, Ref<GameObject> button) {
    const PrefStore prefs = PrefStore::of(world());
    SoundManager::Instance(world()).playOnce(SoundEffects::BUTTONCLICK);
    if (isTutorialUse(kind)) {
        TapToPlayTutorial();
        setActive(button, false);
        switchPowerup(kind, true);
        powerup(kind).use = {};
        co_return;
    }
    usePowerup(world().system<Services>(), kind);
    // Read after usePowerup(), so the label shows the count that the use leaves.
    setText(powerup(kind).countLabel, std::to_string(powerupCount(PrefStore::of(world()), kind)));
    setButtonState(button, false, 1.0f);
    // Moved before it is switched on, so the floor first appears at the character's current x.
    if (kind == PowerupKind::Shield) {
        moveShieldFloorToPlayer();
    }
    switchPowerup(kind, true);

    const float total = powerupUseSeconds(powerupUpgradeLevel(prefs, kind));
    Image* fill = button ? button->getComponent<Image>() : nullptr;
    // Each step removes an equal share of the fill: a total of 5 s gives 20 steps of 0.05. A total
    // that is no multiple of 0.25 is rounded up to whole steps, so 1.1 s takes 5 steps, or 1.25 s.
    for (float left = total; left > 0.0f; left -= kUseStepSeconds) {
        co_await waitForSeconds(kUseStepSeconds);
        // The image is a plain pointer into the button's object, so the Ref is tested again after
        // each wait in case that object was destroyed meanwhile.
        if (fill != nullptr && button) {
            fill->setFillAmount(fill->fillAmount() - kUseStepSeconds / total);
        }
    }

    if (kind == PowerupKind::Shield) {
        for (int change = 0; change < kShieldBlinkChanges; ++change) {
            // Changes 0, 2 and 4 hide the floor and 1, 3 and 5 show it, as a warning that the
            // still active shield is about to end.
            setShieldFloorVisible(change % 2 == 1);
            co_await waitForSeconds(kShieldBlinkSeconds);
        }
    } else if (kind == PowerupKind::Invincibility) {
        // The effect outlasts the drained button by this grace time; the button becomes usable
        // only afterwards.
        co_await waitForSeconds(kInvincibilityGraceSeconds);
    }
    switchPowerup(kind, false);
    setButtonState(button, true, 1.0f);
    powerup(kind).use = {};
}

void GameplayUIHandler::switchPowerup(PowerupKind kind, bool on) {
    // Looked up at both the start and the end of a use, so the end reaches the character present
    // then, even if it is not the one the use began on.
    PlayerController* player = currentPlayer();
    if (player == nullptr) {
        logWarning("run: powerup switched without a character; only the HUD follows");
    }
    switch (kind) {
        case PowerupKind::Parabola:
            if (player != nullptr) {
                if (player->lineRenderer) {
                    player->lineRenderer->setEnabled(on);
                }
                player->isParabolaPowerup = on;
                setActive(player->ParabolaVfx, on);
            }
            break;
        case PowerupKind::Shield:
            if (PlatformSpawner* spawner = run_.get(world()).platformSpawner.get();
                spawner != nullptr && spawner->shieldPowerUp) {
                spawner->shieldPowerUp->setActive(on);
            } else {
                logWarning("run: no shield floor in this run");
            }
            if (player != nullptr) {
                player->isShieldPowerup = on;
                setActive(player->ShieldVfx, on);
            }
            break;
        case PowerupKind::Invincibility:
            if (player != nullptr) {
                player->isInvincibilityPowerup = on;
                setActive(player->InvincibilityVfx, on);
            }
            // Set outside the null test, so the HUD's own flag follows the use even when there is
            // no character.
            isInvincible = on;
            break;
    }
}

void GameplayUIHandler::moveShieldFloorToPlayer() {
    PlatformSpawner* spawner = run_.get(world()).platformSpawner.get();
    PlayerController* player = currentPlayer();
    if (spawner == nullptr || !spawner->shieldPowerUp || player == nullptr) {
        return;
    }
    Transform& floor = spawner->shieldPowerUp->transform();
    Vec3 at = floor.position();
    // Only x is taken from the character; the floor keeps its own height and depth.
    at.x = player->transform().position().x;
    floor.setPosition(at);
}

void GameplayUIHandler::setShieldFloorVisible(bool visible) {
    PlatformSpawner* spawner = run_.get(world()).platformSpawner.get();
    if (spawner == nullptr || !spawner->shieldPowerUp) {
        return;
    }
    // Only the sprite of the child named "platform" is switched. The floor object itself stays
    // active, which lets the shield blink without ending.
    Transform* floor = spawner->shieldPowerUp->transform().find("platform");
    SpriteRenderer* renderer =
        floor != nullptr ? floor->gameObject().getComponent<SpriteRenderer>() : nullptr;
    if (renderer != nullptr) {
        renderer->setEnabled(visible);
    }
}

bool GameplayUIHandler::isTutorialUse(PowerupKind kind) {
    // The mode is tested too, so that a matching level number alone does not make a use free
    // outside mode 0.
    return run_.get(world()).selectedMode == 0 &&
           currentLevelNumber(world()) == powerupInfo(kind).tutorialLevel;
}

void GameplayUIHandler::setGroupActive(const std::vector<Ref<GameObject>>& group, bool active) {
    for (const Ref<GameObject>& object : group) {
        setActive(object, active);
    }
}

PlayerController* GameplayUIHandler::currentPlayer() {
    // The result is null both when no character is spawned and when it has no controller; the
    // callers here test for that.
    const Ref<GameObject>& player = run_.get(world()).spawnedPlayer;
    return player ? player->getComponent<PlayerController>() : nullptr;
}

}  // namespace leap
