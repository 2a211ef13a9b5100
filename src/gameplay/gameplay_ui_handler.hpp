#pragma once

#include <array>
#include <vector>

#include "core/live_instance.hpp"
#include "core/powerup_kind.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class GameObject;
class PlayerController;
class SceneHandler;
class Slider;
class Text;

/// The HUD's controls of one powerup kind.
struct PowerupControls {
    /// The container of the kind's controls (`ShieldPowerUp`).
    Ref<GameObject> container;
    /// Carries a Button and a radial-fill Image (`shieldPowerUpButton`).
    Ref<GameObject> button;
    /// The count badge (`shieldPowerUpCount`).
    Ref<GameObject> countBadge;
    /// The owned count (`shieldPowerupsCount`).
    Ref<Text> countLabel;
    /// The running use, or none (`shieldPowerupCoroutine`).
    RoutineHandle use;
};

/// The HUD over a run: the swinging power bar that sets the jump power, the lives, coin and
/// distance labels, the tutorial groups of levels 1–5, the three powerup buttons with their
/// timed uses, and the pause and walk buttons.
class GameplayUIHandler final : public Component {
public:
    Ref<Slider> powerSlider;
    Ref<Text> gemCount;
    Ref<Text> coinCount;
    Ref<Text> distanceAmount;
    Ref<GameObject> distanceBar;
    bool moveSlider = false;
    /// Turning points of the bar, in slider units.
    float sliderMinValue = -100.0f;
    float sliderMaxValue = 100.0f;
    /// Bar movement per 1/60 s of real time, in slider units: one frame's step at 60 Hz,
    /// half a frame's at 120 Hz.
    float sliderSpeed = 2.0f;
    /// 0–100: 100 at the bar's centre, less towards both ends.
    float jumpPower = 0.0f;
    bool increaseSlider = false;
    bool decreaseSlider = false;
    Ref<Text> LivesText;
    std::vector<Ref<GameObject>> TutroialObjects;
    std::vector<Ref<GameObject>> TutroialObjects2;
    std::vector<Ref<GameObject>> TutroialObjects3;
    std::vector<Ref<GameObject>> TutroialObjects4;
    std::vector<Ref<GameObject>> TutroialObjects5;
    /// The controls of each powerup kind, at `powerupIndex(kind)`.
    std::array<PowerupControls, kPowerupKindCount> powerups;
    Ref<GameObject> leftButton;
    Ref<GameObject> rightButton;
    /// The bar is held at its centre for the jump lesson of levels 1 and 2.
    bool stopingSliderForTutorial = false;
    Ref<GameObject> jumpTextForTutorial;
    /// An invincibility use is running; outlives the character it started on.
    bool isInvincible = false;

    /// Listens for the game going to the background, which pauses a run in play.
    void awake() override;
    void onDestroy() override;
    /// Shown: the bar starts by increasing.
    void onEnable() override;
    /// First start: the stored counts and three usable buttons at full fill.
    void start() override;
    /// Moves the bar, holds it for the jump lesson and derives `jumpPower`.
    void update() override;

    void updateUI(int coins);
    /// Shows the powerups a level offers: none on 1, the tutorial kind alone on 2–4, all
    /// with counts from 5; 0 or less changes nothing.
    void EnablePowerups(int levelNo);
    void ShowTutorial();
    void ShowTutorial2();
    void ShowTutorial3();
    void ShowTutorial4();
    void ShowTutorial5();
    void TurnOffTutorial();
    void TurnOffTutorial2();
    void TurnOffTutorial3();
    void TurnOffTutorial4();
    void TurnOffTutorial5();
    /// Ends the tutorial phase: starts the level for real.
    void TapToPlayTutorial();

    void onClickPause();
    /// A powerup button: stops the kind's running use and starts a new one when one is
    /// owned or the level is the kind's tutorial.
    void onClickPowerup(PowerupKind kind, const Ref<GameObject>& button);
    void onClickParabolaPowerup(const Ref<GameObject>& button) {
        onClickPowerup(PowerupKind::Parabola, button);
    }
    void onClickShieldPowerup(const Ref<GameObject>& button) {
        onClickPowerup(PowerupKind::Shield, button);
    }
    void onClickInvincibiltyPowerup(const Ref<GameObject>& button) {
        onClickPowerup(PowerupKind::Invincibility, button);
    }
    void onClickMoveRightButton();
    void onUnClickMoveRightButton();
    void onClickMoveLeftButton();
    void onUnClickMoveLeftButton();

    /// Stops the running use of `kind`, if any, leaving its effect and button as they are.
    void stopPowerupRoutine(PowerupKind kind);

    PowerupControls& powerup(PowerupKind kind) { return powerups[powerupIndex(kind)]; }
    const PowerupControls& powerup(PowerupKind kind) const { return powerups[powerupIndex(kind)]; }

private:
    /// The run controller, asked of the world once.
    LiveInstance<SceneHandler> run_;
    int backgroundListener_ = 0;

    /// Opens the pause screen as the pause button does, without its click: while the HUD
    /// is up over a run in play that is not paused and has not ended.
    void pauseInBackground();
    /// The pause button's effect: the pause screen up, the bar held, game time stopped.
    void openPauseScreen();

    Routine powerupRoutine(PowerupKind kind, Ref<GameObject> button);
    void switchPowerup(PowerupKind kind, bool on);
    void moveShieldFloorToPlayer();
    void setShieldFloorVisible(bool visible);
    /// Its tutorial level of a Classic run: the use is free and lasts the whole level.
    bool isTutorialUse(PowerupKind kind);
    static void setGroupActive(const std::vector<Ref<GameObject>>& group, bool active);
    PlayerController* currentPlayer();
};

}  // namespace leap
