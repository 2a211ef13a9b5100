/*
 * Runs the playable character from spawn to the end of its run: touches become jumps or walking,
 * and contacts become landings, coins, lost lives or a completed level. Physics callbacks keep
 * `isGrounded` current, and `update()` and `jump()` act on it. Every hit goes through
 * `loseLife()`, which ends in `WentDown()` (a revive, then this object is destroyed) or in `die()`
 * and its delayed `deathRoutine()`. What must outlast one character, such as lives, the revive
 * platform and the coins before a fall, is written to the run controller, while a running
 * invincibility is read back from the HUD in `onEnable()`. The HUD's `moveSlider` links landing
 * and jumping: a touch stops the bar and a landing lets it swing again.
 */
#include "gameplay/player_controller.hpp"

#include <cmath>
#include <string>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"
#include "core/services.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/current_level.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/run_screens.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collision_2d.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

/// Impulse per unit of jump power: (0.75, 2.5) / 25 newton-seconds.
constexpr float kJumpImpulseX = 0.75f / 25.0f;
constexpr float kJumpImpulseY = 2.5f / 25.0f;
/// Horizontal push per unit of power that frees a character stuck against a platform side.
constexpr float kNudgeImpulseX = 0.4f / 25.0f;
/// Launch velocity per unit of power that the preview assumes (the impulse over a 0.7 kg
/// body).
constexpr float kPreviewVelocityX = 0.75f / 17.5f;
// 17.5 is 25 × 0.7, so the preview matches the real jump only while the body weighs 0.7 kg: at
// power 25 the impulse (0.75, 2.5) gives about (1.07, 3.57) units per second in both. Change the
// jump impulse, the body's mass and these two together.
constexpr float kPreviewVelocityY = 2.5f / 17.5f;
// Radius of the circle tested at each sampled point of the preview, in world units.
constexpr float kPreviewRadius = 0.2f;
// Time between the knock-out of the last life and the fail screen.
constexpr float kDeathDelaySeconds = 2.0f;

/// Lets the power bar swing again once the character touches a platform. A paused run keeps
/// it still: the frame in which the pause button is pressed may still run a physics step.
void freeTheBar(const SceneHandler& run, GameplayUIHandler& ui) {
    if (!run.isPause) {
        ui.moveSlider = true;
    }
}

// Null when the run has no camera or the camera carries no follower, so callers test the result.
CameraFollow* cameraFollower(const SceneHandler& run) {
    const Ref<Camera>& cam = run.cam;
    return cam ? cam->getComponent<CameraFollow>() : nullptr;
}

void showCount(World& world, const Ref<Text>& label, std::string_view key) {
    if (label) {
        label->setText(std::to_string(PrefStore::of(world).getInt(key)));
    }
}

/// A powerup button ready for a use: interactable, its radial fill full.
void resetPowerupButton(const Ref<GameObject>& button) {
    if (!button) {
        return;
    }
    if (auto* control = button->getComponent<Button>()) {
        control->setInteractable(true);
    }
    if (auto* fill = button->getComponent<Image>()) {
        fill->setFillAmount(1.0f);
    }
}

/// The character stops only when its horizontal velocity is 0 or the tiny residue -2^-45
/// that the physics leaves when a body is pressed against a wall (compared at seven
/// significant digits).
bool horizontallyStuck(float velocityX) {
    // The residue is written to seven digits, whose last place is worth 1e-20; half of that is the
    // tolerance. -2^-45 is about -2.8421709e-14, some 6e-22 away, and so passes.
    constexpr double kResidue = -2.842171e-14;
    constexpr double kSeventhDigit = 0.5e-20;
    return velocityX == 0.0f ||
           std::fabs(static_cast<double>(velocityX) - kResidue) < kSeventhDigit;
}

/// The platform object holding a `platformHandler` above a contact's collider, if any.
platformHandler* platformOf(const GameObject& other) {
    // Looks one level up only, so the collider must sit on a direct child of the object that holds
    // the handler.
    Transform* parent = other.transform().parent();
    return parent != nullptr ? parent->gameObject().getComponent<platformHandler>() : nullptr;
}

// Unlike `platformOf()`, this climbs from the collider's own object to the root. It matches part
// of a name, so text added around "FinalPlatform" does no harm.
bool isFinalPlatform(const GameObject& other) {
    for (const Transform* t = &other.transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().name().find("FinalPlatform") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A platform without a spawn marker leaves the earlier choice in place, so a revive keeps a
// platform that has a marker.
void rememberRevivePlatform(SceneHandler& run, const GameObject& other) {
    platformHandler* platform = platformOf(other);
    if (platform != nullptr && platform->playerSpawnPosition) {
        run.revivePlatform = platform->gameObject();
    }
}

void stopAllPowerups(GameplayUIHandler& ui) {
    for (PowerupKind kind : kPowerupKinds) {
        ui.stopPowerupRoutine(kind);
    }
    // `onEnable()` reads this flag to carry invincibility over to a new character; left set, it
    // would protect the next one too.
    ui.isInvincible = false;
}

}  // namespace

// The services are looked up once and kept, but the screens are asked for on each call. The result
// can be null, and so can that of `hud()`, which builds on it.
RunScreens* PlayerController::screens() {
    if (services_ == nullptr) {
        services_ = &world().system<Services>();
    }
    return services_->screens<RunScreens>();
}

SceneHandler& PlayerController::runController() {
    return run_.get(world());
}

GameplayUIHandler* PlayerController::hud() {
    RunScreens* run = screens();
    return run != nullptr ? run->hud() : nullptr;
}

// Resets the character and the HUD for a new life. The coin count is zeroed before `updateUI()`,
// which hands it to the HUD.
void PlayerController::onEnable() {
    anim = getComponentInChildren<Animator>(true);
    coinsCollected = 0;
    updateUI();

    GameplayUIHandler* ui = hud();
    if (ui != nullptr) {
        for (const PowerupKindInfo& kind : kPowerupTable) {
            showCount(world(), ui->powerup(kind.kind).countLabel, kind.countKey);
        }
        // A running invincibility use outlives the character, and its button with it.
        for (const PowerupKind kind : kPowerupKinds) {
            if (kind != PowerupKind::Invincibility) {
                resetPowerupButton(ui->powerup(kind).button);
            }
        }
    }
    setActive(ParabolaVfx, false);
    setActive(ShieldVfx, false);
    // Invincibility still running from the previous character is taken over, so `loseLife()` goes
    // on sparing lives. Otherwise no use is running and its button is made ready like the others.
    if (ui != nullptr && ui->isInvincible) {
        isInvincibilityPowerup = true;
        setActive(InvincibilityVfx, true);
    } else {
        if (ui != nullptr) {
            resetPowerupButton(ui->powerup(PowerupKind::Invincibility).button);
        }
        setActive(InvincibilityVfx, false);
    }

    if (const Ref<PlatformSpawner>& spawner = runController().platformSpawner; spawner) {
        setActive(spawner->shieldPowerUp, false);
    }
    isWalkingRight = false;
    isWalkingLeft = false;
}

void PlayerController::start() {
    showLives();
}

void PlayerController::update() {
    SceneHandler& run = runController();
    if (!run.isGamePlay) {
        return;
    }
    GameplayUIHandler* ui = hud();

    // Distance counts whole units from the run's start position, cut towards zero: 12.9 shows 12
    // and -0.7 shows 0.
    const float travelled = transform().position().x - run.playerPosition.x;
    run.distanceCovered = static_cast<int>(std::trunc(travelled));
    if (ui != nullptr && ui->distanceAmount) {
        ui->distanceAmount->setText(std::to_string(run.distanceCovered));
    }

    if (ui == nullptr) {
        return;
    }
    if (isParabolaPowerup && ui->moveSlider) {
        drawTrajectory();
    }

    const Input& input = world().system<Input>();
    // Only the frame in which the first touch begins counts, so holding a finger down does not ask
    // for another jump.
    if (input.touchCount() > 0 && input.getTouch(0).phase == TouchPhase::Began) {
        // The first touch may be any finger (another may hold a walk button): ask about the
        // finger that touched, not about pointer 0.
        const bool overControl =
            world().system<EventSystem>().isPointerOverGameObject(input.getTouch(0).fingerId);
        // Up to level 2 a touch jumps only while the tutorial holds the bar still. A touch on a
        // control leaves `update()` at once, which also skips walking for that frame.
        if (currentLevelNumber(world()) > 2) {
            if (overControl) {
                return;
            }
            // The bar is stopped before `jump()` reads the power from the HUD.
            ui->moveSlider = false;
            jump();
        } else if (ui->stopingSliderForTutorial) {
            if (overControl) {
                return;
            }
            setActive(ui->jumpTextForTutorial, false);
            ui->moveSlider = false;
            ui->stopingSliderForTutorial = false;
            jump();
        }
    }

    // Walking works on the ground only. With both directions held the two steps cancel and nothing
    // moves; otherwise the step is turned by the character's rotation first.
    if (isGrounded) {
        float step = 0.0f;
        if (isWalkingRight) {
            step += kWalkSpeed * time().deltaTime();
        }
        if (isWalkingLeft) {
            step -= kWalkSpeed * time().deltaTime();
        }
        if (step != 0.0f) {
            transform().translate(rotated({step, 0.0f}, transform().rotation()));
        }
    }
}

// Both parts grow with the power, so it changes the strength of a jump but not its launch angle:
// power 10 gives (0.3, 1.0).
Vec2 PlayerController::jumpImpulse(float power) {
    return {power * kJumpImpulseX, power * kJumpImpulseY};
}

// Ignored in the air. Without a HUD the power is 0: the sound, the saved count and the animation
// still happen, but the body gets no push.
void PlayerController::jump() {
    if (!isGrounded) {
        return;
    }
    SoundManager::Instance(world()).playOnce(SoundEffects::JUMP);
    addToSavedCount(PrefStore::of(world()), keys::kJumpsDoneToday, 1);
    const float power = hud() != nullptr ? hud()->jumpPower : 0.0f;
    if (rb) {
        rb->addForce(jumpImpulse(power), ForceMode2D::Impulse);
    }
    // Starting this before `isGrounded` is cleared is harmless, because the routine waits half a
    // second before it reads the flag.
    startRoutine(blockerNudge());
    if (anim) {
        anim->setTrigger("jump");
    }
    // Cleared here rather than left to the exit callback, so a second call is refused until a
    // contact sets it again.
    isGrounded = false;
}

// Half a second into a jump, a character still in the air with no sideways speed is taken to be
// pressed against a platform's side. It gets a push to the right, 0.4 at power 25, about half of
// the jump's own 0.75.
Routine PlayerController::blockerNudge() {
    co_await waitForSeconds(0.5f);
    if (!isGrounded && rb && horizontallyStuck(rb->velocity().x)) {
        const float power = hud() != nullptr ? hud()->jumpPower : 0.0f;
        rb->addForce({power * kNudgeImpulseX, 0.0f}, ForceMode2D::Impulse);
    }
}

// Samples the flight as origin + velocity × t + half gravity × t², and cuts the line at the first
// point whose circle touches a collider in `CollidableLayers`.
void PlayerController::drawTrajectory() {
    GameplayUIHandler* ui = hud();
    if (!lineRenderer || ui == nullptr) {
        return;
    }
    LineRenderer& line = *lineRenderer;
    // A step of zero or less would keep the loop below from ever reaching its end; the negated
    // test also catches NaN.
    if (numPoints <= 0 || !(timeBetweenPoints > 0.0f)) {
        line.setPositionCount(0);
        return;
    }
    Physics2D& physics = world().system<Physics2D>();
    const Vec3 origin = transform().position();
    const float power = ui->jumpPower;
    const Vec2 velocity{power * kPreviewVelocityX, power * kPreviewVelocityY};
    const float gravity = physics.gravity().y;
    // Measured once per drawing, so that most of the work of the physics queries can be skipped
    // point by point.
    previewReach_.measure(world(), CollidableLayers);
    const TrajectoryReach& reach = previewReach_;

    line.setPositionCount(numPoints);
    int appended = 0;
    bool canStillHit = reach.any;
    // `numPoints` bounds the flight time in seconds here, not the number of samples: 50 with a
    // step of 0.1 allows about 500 points. That is why the line may have to grow inside the loop.
    for (float t = 0.0f; t < static_cast<float>(numPoints); t += timeBetweenPoints) {
        const Vec3 point{origin.x + velocity.x * t,
                         origin.y + velocity.y * t + 0.5f * gravity * t * t, origin.z};
        ++appended;
        if (appended > line.positionCount()) {
            line.setPositionCount(appended);
        }
        line.setPosition(appended - 1, point);
        if (canStillHit) {
            // The reach test comes first, so the overlap query runs only for points it lets
            // through.
            if (reach.mayTouch(point.xy(), kPreviewRadius) &&
                physics.overlapCircle(point.xy(), kPreviewRadius, CollidableLayers) != nullptr) {
                // Trims the line to end at the point of contact, dropping the positions reserved
                // beyond it.
                line.setPositionCount(appended);
                return;
            }
            // Asks from the current point and its velocity at time t, where gravity has changed
            // only the vertical part. Once this is false, no later point is tested.
            canStillHit = reach.reachable(point.xy(), kPreviewRadius,
                                          {velocity.x, velocity.y + gravity * t}, gravity);
        }
        // Past every collider the rest of the flight only feeds points the line never shows.
        if (!canStillHit && appended >= numPoints) {
            return;
        }
    }
}

void PlayerController::onCollisionEnter2D(const Collision2D& collision) {
    GameObject& other = *collision.gameObject;
    if (other.compareTag("platform")) {
        isGrounded = true;
        if (rb) {
            // Stops the body on landing, so the speed of the jump does not carry it along the
            // platform.
            rb->setVelocity({0.0f, 0.0f});
        }
        if (isFinalPlatform(other)) {
            // The latch makes several contacts with the final platform complete the level once.
            // The bar is not freed on this branch.
            if (!hasTouchedFlyingHurdle && !completedByLanding_) {
                completedByLanding_ = true;
                completeByLanding();
            }
        } else if (GameplayUIHandler* ui = hud()) {
            freeTheBar(runController(), *ui);
        }
        return;
    }
    // `HasFall` keeps further contacts of the same character from costing another life.
    if (other.compareTag("hurdle") && runController().isGamePlay && !HasFall) {
        loseLife();
    }
}

void PlayerController::onCollisionStay2D(const Collision2D& collision) {
    if (collision.gameObject->compareTag("platform")) {
        // Leaving one platform collider clears `isGrounded` even if another is still touched; this
        // sets it again.
        isGrounded = true;
        rememberRevivePlatform(runController(), *collision.gameObject);
    }
}

void PlayerController::onCollisionExit2D(const Collision2D& collision) {
    if (!collision.gameObject->compareTag("platform")) {
        return;
    }
    isGrounded = false;
    if (GameplayUIHandler* ui = hud()) {
        ui->moveSlider = false;
    }
    // Undoes the parenting to a moving platform done in `onTriggerEnter2D()`.
    transform().setParent(nullptr);
}

void PlayerController::onTriggerEnter2D(Collider2D& other) {
    GameObject& object = other.gameObject();
    SceneHandler& run = runController();
    if (object.compareTag("fall")) {
        if (run.isGamePlay && !HasFall) {
            loseLife();
        }
    } else if (object.compareTag("finalPoint")) {
        // `completeByFinalPoint()` clears `isGamePlay` first, so a second collider reporting the
        // same point does nothing.
        if (run.isGamePlay && !hasTouchedFlyingHurdle) {
            completeByFinalPoint();
        }
    } else if (object.compareTag("platform")) {
        isGrounded = true;
        if (GameplayUIHandler* ui = hud()) {
            freeTheBar(runController(), *ui);
        }
        platformHandler* platform = platformOf(object);
        if (platform != nullptr) {
            if (platform->playerSpawnPosition) {
                run.revivePlatform = platform->gameObject();
            }
            if (platform->platformType == PlatformType::MOVING) {
                // As a child of the platform's collider object, the character is carried along by
                // its motion.
                transform().setParent(&object.transform());
            }
        }
    } else if (object.compareTag("coin")) {
        // Each of the character's colliders reports the same coin; it counts once.
        if (!object.isDestroying()) {
            coinsCollected += 1;
            updateUI();
            destroy(object);
        }
    }
}

void PlayerController::onTriggerStay2D(Collider2D& other) {
    GameObject& object = other.gameObject();
    if (!object.compareTag("platform")) {
        return;
    }
    isGrounded = true;
    // While the tutorial holds the bar for a touch, this repeated callback must not set it
    // swinging again.
    if (GameplayUIHandler* ui = hud(); ui != nullptr && !ui->stopingSliderForTutorial) {
        freeTheBar(runController(), *ui);
    }
    rememberRevivePlatform(runController(), object);
}

// An invincible character keeps its life and adds no death to the count, but is still knocked out
// and revived. With 3 lives an ordinary hit leaves 2 and leads to `WentDown()`; with 1 it leaves 0
// and leads to `die()`.
void PlayerController::loseLife() {
    HasFall = true;
    SceneHandler& run = runController();
    if (!isInvincibilityPowerup) {
        run.Lives -= 1;
        addToSavedCount(PrefStore::of(world()), keys::kDiedToday, 1);
    }
    showLives();
    if (run.Lives <= 0) {
        die();
    } else {
        WentDown();
    }
}

void PlayerController::WentDown() {
    SceneHandler& run = runController();
    if (!run.isGamePlay) {
        return;
    }
    // Saved before this object goes, since a new character starts with its own count at 0.
    run.coinsBeforeFall = coinsCollected;
    knockOut();
    run.revivePlayer();
    destroy(gameObject());
}

void PlayerController::die() {
    SceneHandler& run = runController();
    if (!run.isGamePlay) {
        return;
    }
    GameplayUIHandler* ui = hud();
    if (ui != nullptr) {
        ui->gameObject().setActive(false);
    }
    run.coinsBeforeFall = coinsCollected;
    knockOut();
    // The object stays alive for the delay; `deathRoutine()` destroys it.
    startRoutine(deathRoutine());
}

// Gives a small upward push and takes away the solid shape, so the body no longer rests on
// platforms. Invincibility is left running on purpose of the hand-over in `onEnable()`.
void PlayerController::knockOut() {
    if (rb) {
        rb->addForce({0.0f, 1.0f}, ForceMode2D::Impulse);
    }
    disableSolidShape();
    if (lineRenderer) {
        lineRenderer->setEnabled(false);
    }
    if (GameplayUIHandler* ui = hud()) {
        ui->stopPowerupRoutine(PowerupKind::Parabola);
        ui->stopPowerupRoutine(PowerupKind::Shield);
    }
}

Routine PlayerController::deathRoutine() {
    co_await waitForSeconds(kDeathDelaySeconds);
    reportProgressionEvent(world().system<Services>(), ProgressionStatus::Fail,
                           events::levelProgression(currentLevelNumber(world())),
                           events::kLevelProgress);
    if (GameplayUIHandler* ui = hud()) {
        ui->moveSlider = false;
    }
    if (RunScreens* run = screens()) {
        run->showLevelFailScreen();
    }
    if (CameraFollow* follower = cameraFollower(runController())) {
        follower->StopHurdleCoroutines();
    }
    // Destroyed last, because the steps above still use this object's members.
    destroy(gameObject());
}

void PlayerController::completeByFinalPoint() {
    // Ends play before anything else, so `update()` and the contact checks that test this flag
    // stop reacting.
    runController().isGamePlay = false;
    reportProgressionEvent(world().system<Services>(), ProgressionStatus::Complete,
                           events::levelProgression(currentLevelNumber(world())),
                           events::kLevelProgress);
    if (GameplayUIHandler* ui = hud()) {
        stopAllPowerups(*ui);
    }
    SoundManager::Instance(world()).playOnce(SoundEffects::LEVELCOMPLETE);
    if (RunScreens* run = screens()) {
        run->showLevelCompleteScreen();
        // The offer follows even levels only: level 4 shows it, level 5 does not.
        if (currentLevelNumber(world()) % 2 == 0) {
            run->showInappOfferPopup(true);
        }
    }
    if (CameraFollow* follower = cameraFollower(runController())) {
        follower->StopHurdleCoroutines();
    }
}

// Completion by standing on the final platform. It does not touch `isGamePlay` itself and relies
// on `completedByLanding_` to run once.
void PlayerController::completeByLanding() {
    if (CameraFollow* follower = cameraFollower(runController())) {
        follower->StopHurdleCoroutines();
    }
    if (RunScreens* run = screens()) {
        run->showLevelCompleteScreen();
    }
    reportProgressionEvent(world().system<Services>(), ProgressionStatus::Complete,
                           events::levelProgression(currentLevelNumber(world())),
                           events::kLevelProgress);
    if (GameplayUIHandler* ui = hud()) {
        stopAllPowerups(*ui);
    }
    if (RunScreens* run = screens(); run != nullptr && currentLevelNumber(world()) % 2 == 0) {
        run->showInappOfferPopup(false);
    }
}

void PlayerController::coinCollected() {
    coinsCollected += 1;
    updateUI();
}

void PlayerController::updateUI() {
    if (GameplayUIHandler* ui = hud()) {
        ui->updateUI(coinsCollected);
    }
}

// Looks at the first two box colliders only, and triggers count towards the two: with a trigger, a
// solid and another solid box, just the middle one is disabled.
void PlayerController::disableSolidShape() {
    int seen = 0;
    for (BoxCollider2D* box : gameObject().getComponents<BoxCollider2D>()) {
        if (seen++ == 2) {
            break;
        }
        if (!box->isTrigger()) {
            box->setEnabled(false);
        }
    }
}

void PlayerController::showLives() {
    GameplayUIHandler* ui = hud();
    if (ui == nullptr || !ui->LivesText) {
        return;
    }
    const int lives = runController().Lives;
    // Never shows a negative number, even if the count has dropped below 0.
    ui->LivesText->setText(lives <= 0 ? "0" : std::to_string(lives));
}

}  // namespace leap
