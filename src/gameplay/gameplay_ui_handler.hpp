#pragma once

#include <vector>

#include "core/powerup_kind.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class GameObject;
class PlayerController;
class Slider;
class Text;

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
    Ref<Text> parabolaPowerupsCount;
    Ref<Text> shieldPowerupsCount;
    Ref<Text> invincibilityPowerupsCount;
    /// Each carries a Button and a radial-fill Image.
    Ref<GameObject> parabolaPowerUpButton;
    Ref<GameObject> shieldPowerUpButton;
    Ref<GameObject> invincibilityPowerUpButton;
    Ref<GameObject> ParabolaPowerUp;
    Ref<GameObject> ShieldPowerUp;
    Ref<GameObject> InvincibilityPowerUp;
    Ref<GameObject> parabolaPowerUpCount;
    Ref<GameObject> shieldPowerUpCount;
    Ref<GameObject> invincibilityPowerUpCount;
    RoutineHandle shieldPowerupCoroutine;
    RoutineHandle parabolaPowerupCoroutine;
    RoutineHandle invincibiltyPowerupCoroutine;
    Ref<GameObject> leftButton;
    Ref<GameObject> rightButton;
    /// The bar is held at its centre for the jump lesson of levels 1 and 2.
    bool stopingSliderForTutorial = false;
    Ref<GameObject> jumpTextForTutorial;
    /// An invincibility use is running; outlives the character it started on.
    bool isInvincible = false;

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
    void onClickParabolaPowerup(const Ref<GameObject>& button);
    void onClickShieldPowerup(const Ref<GameObject>& button);
    void onClickInvincibiltyPowerup(const Ref<GameObject>& button);
    void onClickMoveRightButton();
    void onUnClickMoveRightButton();
    void onClickMoveLeftButton();
    void onUnClickMoveLeftButton();

    /// Stops the running use of `kind`, if any, leaving its effect and button as they are.
    void stopPowerupRoutine(PowerupKind kind);

private:
    Routine powerupRoutine(PowerupKind kind, Ref<GameObject> button);
    void onClickPowerup(PowerupKind kind, const Ref<GameObject>& button);
    void switchPowerup(PowerupKind kind, bool on);
    void moveShieldFloorToPlayer();
    void setShieldFloorVisible(bool visible);
    RoutineHandle& routineOf(PowerupKind kind);
    Ref<Text>& countLabelOf(PowerupKind kind);
    /// Its tutorial level of a Classic run: the use is free and lasts the whole level.
    static bool isTutorialUse(PowerupKind kind);
    static void setGroupActive(const std::vector<Ref<GameObject>>& group, bool active);
    static PlayerController* currentPlayer();
};

}  // namespace leap
