#pragma once

#include <cstdint>

#include "core/live_instance.hpp"
#include "gameplay/trajectory_reach.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class Animator;
class GameplayUIHandler;
class LineRenderer;
class Rigidbody2D;
class RunScreens;
class SceneHandler;
class Services;

/// The character of a run: a body that stands on platforms, jumps rightwards with the power
/// bar's power, walks, collects coins and draws the trajectory preview. Its contacts decide
/// landings, falls, ground-obstacle hits and level completion; it reports life losses and
/// deaths to the run controller and opens the end screens.
class PlayerController final : public Component {
public:
    Ref<Rigidbody2D> rb;
    /// True while standing on a platform; jumping and walking need it.
    bool isGrounded = false;

private:
    Ref<Animator> anim;

public:
    /// Coins picked up in this run; restored by the run controller after a respawn.
    int coinsCollected = 0;
    Ref<GameObject> lastPlatform;

private:
    /// Each character object loses at most one life.
    bool HasFall = false;

public:
    /// Set by a flying hazard's touch; blocks completion on the final platform.
    bool hasTouchedFlyingHurdle = false;
    /// The trajectory preview.
    Ref<LineRenderer> lineRenderer;
    /// Preview length: points shown when nothing is hit, and the flight time sampled, in
    /// seconds.
    int numPoints = 50;
    /// Preview sample step, in seconds of flight.
    float timeBetweenPoints = 0.01f;
    /// Physics layers (one bit per layer) that stop the preview line.
    std::uint32_t CollidableLayers = 0;
    bool isParabolaPowerup = false;
    bool isShieldPowerup = false;
    /// Falls cost no life while set.
    bool isInvincibilityPowerup = false;
    bool isWalkingRight = false;
    bool isWalkingLeft = false;
    Ref<GameObject> ParabolaVfx;
    Ref<GameObject> ShieldVfx;
    Ref<GameObject> InvincibilityVfx;

private:
    /// Each solid box reports its own landing; the level completes by landing once.
    bool completedByLanding_ = false;

public:
    void onEnable() override;
    void start() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onCollisionStay2D(const Collision2D& collision) override;
    void onCollisionExit2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerStay2D(Collider2D& other) override;

    /// Jumps with the power bar's power when grounded.
    void jump();
    /// The impulse, in newton-seconds, of a jump with `power` (0–100).
    static Vec2 jumpImpulse(float power);
    /// How fast a held walk button moves the character, in world units per game second.
    static constexpr float kWalkSpeed = 0.5f;
    /// The last life is lost: hides the HUD and opens the level-fail screen 2 s later.
    void die();
    /// A life is lost with lives left: the run controller respawns a new character and this
    /// one is destroyed.
    void WentDown();
    /// Counts one coin and shows the new count.
    void coinCollected();
    /// Shows `coinsCollected` in the HUD.
    void updateUI();
    /// Disables the solid shape (the non-trigger colliders among the first two box
    /// colliders), so the body drops through platforms.
    void disableSolidShape();

private:
    Routine blockerNudge();
    Routine deathRoutine();
    /// Pops the body up and out of its solid shape and ends the preview and shield uses.
    void knockOut();
    void drawTrajectory();
    void loseLife();
    void completeByFinalPoint();
    void completeByLanding();
    void showLevelComplete();
    void showInappOffer();
    void showLives();
    /// The world's run screens, or null. The services are looked up once: the HUD is asked
    /// for several times a frame.
    RunScreens* screens();
    /// The HUD of the run screens, or null.
    GameplayUIHandler* hud();
    /// The world's run controller, asked of the world once.
    SceneHandler& runController();

    Services* services_ = nullptr;
    LiveInstance<SceneHandler> run_;
    /// The preview's colliders, measured each frame it is drawn; kept for its storage.
    TrajectoryReach previewReach_;
};

}  // namespace leap
