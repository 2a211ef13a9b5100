#include "app/autoplay_bot.hpp"

#include <cmath>
#include <cstdio>

#include "app/game_session.hpp"
#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/inapp_popup_hnadler.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"

namespace leap {

namespace {

/// The walk buttons are held with a second finger, so taps on the screen stay free.
constexpr int kWalkPointer = 1;
/// Physics step the flight is predicted with, in game seconds.
constexpr float kStep = 0.02f;
/// Jumps needing more power than this are made from the platform's far edge when walking
/// is possible.
constexpr float kComfortablePower = 85.0f;
/// How far inside a platform's edges a landing should stay, beyond the body's half width.
constexpr float kEdgeMargin = 0.15f;

/// The solid, non-trigger box of a platform or character, found among its children.
BoxCollider2D* solidBox(const GameObject& object, std::string_view tag) {
    for (BoxCollider2D* box : object.getComponentsInChildren<BoxCollider2D>()) {
        if (!box->isTrigger() && box->isActiveAndEnabled() &&
            (tag.empty() || box->gameObject().compareTag(tag))) {
            return box;
        }
    }
    return nullptr;
}

/// The box around every solid collider of the character (its body and its feet).
std::optional<Bounds2D> bodyBounds(const GameObject& character) {
    std::optional<Bounds2D> bounds;
    for (BoxCollider2D* box : character.getComponentsInChildren<BoxCollider2D>()) {
        if (box->isTrigger() || !box->isActiveAndEnabled()) {
            continue;
        }
        const Bounds2D b = box->bounds();
        if (!bounds) {
            bounds = b;
        } else {
            bounds->min = {std::min(bounds->min.x, b.min.x), std::min(bounds->min.y, b.min.y)};
            bounds->max = {std::max(bounds->max.x, b.max.x), std::max(bounds->max.y, b.max.y)};
        }
    }
    return bounds;
}

Vec2 windowCentre(const GameObject& object) {
    const RectTransform* rect = object.getComponent<RectTransform>();
    const Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    return canvas != nullptr ? canvas->canvasToScreen(rect->worldRect().center()) : Vec2{};
}

}  // namespace

AutoplayBot::AutoplayBot(GameSession& session, int levels)
    : session_(session), levelsLeft_(levels), diedBefore_(PrefStore::getInt(keys::kDiedToday)) {}

void AutoplayBot::report(bool complete, const std::string& cause) {
    if (complete) {
        std::printf("level %d complete\n", level_);
        ++completed_;
    } else {
        std::printf("level %d failed: %s\n", level_, cause.c_str());
        ++failed_;
    }
    std::fflush(stdout);
    --levelsLeft_;
    holdWalk(false);
    levelStartedAt_ = session_.world().timeState().time;
    lastTrouble_.clear();
    haveLastTarget_ = false;
}

bool AutoplayBot::beforeFrame() {
    World& world = session_.world();
    if (levelsLeft_ <= 0) {
        return false;
    }
    MenuHandler* menu = MenuHandler::Instance.get();
    SceneHandler* run = world.findObjectOfType<SceneHandler>();
    if (menu == nullptr || run == nullptr || !run->levelHandler) {
        return true;
    }
    if (cooldownFrames_ > 0) {
        --cooldownFrames_;
        return true;
    }
    level_ = run->levelHandler->levelNumber;

    if (menu->InappPopup && menu->InappPopup->activeInHierarchy()) {
        // The offer that covers the level-complete screen on even levels: close it.
        if (auto* popup = menu->InappPopup->getComponentInChildren<InappPopupHnadler>();
            popup != nullptr && popup->closeBtn &&
            world.system<EventSystem>().clickability(*popup->closeBtn) == Clickability::Clickable) {
            world.system<EventSystem>().tapObject(*popup->closeBtn);
            cooldownFrames_ = 10;
        }
        return true;
    }
    if (const Ref<GameObject> done = menu->activeLevelCompleteScreen()) {
        if (reportedLevel_ != level_) {
            reportedLevel_ = level_;
            report(true);
        }
        if (levelsLeft_ > 0) {
            if (auto* screen = done->getComponentInChildren<LevelCompleteHandler>();
                screen != nullptr && screen->nextBtn) {
                world.system<EventSystem>().tapObject(screen->nextBtn->gameObject());
            }
            cooldownFrames_ = 30;
        }
        return levelsLeft_ > 0;
    }
    if (menu->activeLevelFailScreen()) {
        report(false, failureCause());
        return false;
    }
    if (world.timeState().time - levelStartedAt_ > kLevelTimeoutSeconds) {
        report(false, "stuck for " + std::to_string(static_cast<int>(kLevelTimeoutSeconds)) +
                          " game seconds");
        return false;
    }
    if (pressTutorialControl()) {
        cooldownFrames_ = 10;
        return true;
    }
    const int died = PrefStore::getInt(keys::kDiedToday);
    if (died != diedBefore_) {
        diedBefore_ = died;
        std::fprintf(stderr, "autoplay: level %d lost a life (%s)\n", level_,
                     failureCause().c_str());
        lastTrouble_.clear();
        haveLastTarget_ = false;
    }
    if (run->spawnedPlayer) {
        if (auto* player = run->spawnedPlayer->getComponent<PlayerController>()) {
            playRun(*player);
        }
    }
    return true;
}

bool AutoplayBot::pressTutorialControl() {
    MenuHandler& menu = *MenuHandler::Instance;
    GameplayUIHandler* hud = menu.gamePlayUIHandler.get();
    if (hud == nullptr) {
        return false;
    }
    EventSystem& events = session_.world().system<EventSystem>();
    bool tutorialShown = false;
    for (const auto* group : {&hud->TutroialObjects, &hud->TutroialObjects2, &hud->TutroialObjects3,
                              &hud->TutroialObjects4, &hud->TutroialObjects5}) {
        for (const Ref<GameObject>& part : *group) {
            if (!part || !part->activeInHierarchy()) {
                continue;
            }
            tutorialShown = true;
            for (Button* button : part->getComponentsInChildren<Button>()) {
                if (events.clickability(button->gameObject()) == Clickability::Clickable) {
                    return events.tapObject(button->gameObject());
                }
            }
        }
    }
    if (!tutorialShown) {
        return false;
    }
    // The powerup lessons start the level from the powerup's own button.
    for (const Ref<GameObject>* powerup : {&hud->parabolaPowerUpButton, &hud->shieldPowerUpButton,
                                           &hud->invincibilityPowerUpButton}) {
        if (*powerup && events.clickability(**powerup) == Clickability::Clickable) {
            return events.tapObject(**powerup);
        }
    }
    return false;
}

void AutoplayBot::playRun(PlayerController& player) {
    MenuHandler& menu = *MenuHandler::Instance;
    GameplayUIHandler* hud = menu.gamePlayUIHandler.get();
    if (player.hasTouchedFlyingHurdle) {
        lastTrouble_ = "knocked off by a flying hazard";
    }
    const std::optional<Bounds2D> body = bodyBounds(player.gameObject());
    if (hud == nullptr || !hud->powerSlider || !body || !player.rb) {
        return;
    }
    if (!player.isGrounded) {
        holdWalk(false);
        previousBarValue_.reset();
        return;
    }
    const Vec2 feet{body->center().x, body->min.y};
    const std::optional<Landing> landing = nextLanding(player.gameObject(), feet);
    if (!landing) {
        return;
    }
    EventSystem& events = session_.world().system<EventSystem>();
    const Input& input = session_.world().system<Input>();
    const Vec2 tapPoint{static_cast<float>(input.screenWidth()) * 0.5f,
                        static_cast<float>(input.screenHeight()) * 0.3f};
    if (hud->stopingSliderForTutorial) {
        events.tapScreen(tapPoint);
        cooldownFrames_ = 5;
        return;
    }
    if (!hud->moveSlider) {
        return;
    }
    bool reachable = false;
    const float needed = neededPower(player, feet, *landing, reachable);
    const bool canWalk = hud->rightButton && hud->rightButton->activeInHierarchy();
    // A jump near full power has no margin left; walking to the edge first buys some.
    const bool tight = !reachable || needed > kComfortablePower;
    if (tight && canWalk && feet.x < standingEdge(player.gameObject(), feet)) {
        holdWalk(true);
        return;
    }
    holdWalk(false);
    // The bar moves once more in the frame that takes the tap, before the jump reads it.
    const float value = hud->powerSlider->value();
    const float step = previousBarValue_ ? value - *previousBarValue_ : 0.0f;
    previousBarValue_ = value;
    const float nextPower = 100.0f - std::fabs(value + step);
    if (step != 0.0f && std::fabs(nextPower - needed) <= std::fabs(step) * 0.5f + 0.01f &&
        events.raycast(tapPoint) == nullptr) {
        events.tapScreen(tapPoint);
        cooldownFrames_ = 5;
        previousBarValue_.reset();
    }
}

std::optional<AutoplayBot::Landing> AutoplayBot::nextLanding(const GameObject& character,
                                                             Vec2 feet) {
    SceneHandler* run = session_.world().findObjectOfType<SceneHandler>();
    if (run == nullptr || !run->platformSpawner) {
        return std::nullopt;
    }
    const std::optional<Bounds2D> body = bodyBounds(character);
    const float halfWidth = body ? body->size().x * 0.5f : 0.3f;
    const GameObject* best = nullptr;
    Bounds2D bestBounds;
    hurdles_.clear();
    for (const Ref<GameObject>& platform : run->platformSpawner->allSpawnedPlatforms) {
        if (!platform || !platform->activeInHierarchy()) {
            continue;
        }
        for (BoxCollider2D* box : platform->getComponentsInChildren<BoxCollider2D>()) {
            if (box->gameObject().compareTag("hurdle")) {
                hurdles_.push_back(box->bounds());
            }
        }
        BoxCollider2D* top = solidBox(*platform, "platform");
        if (top == nullptr) {
            continue;
        }
        const Bounds2D b = top->bounds();
        if (b.min.x > feet.x + halfWidth && (best == nullptr || b.min.x < bestBounds.min.x)) {
            best = platform.get();
            bestBounds = b;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    Landing landing{bestBounds.min.x + halfWidth + kEdgeMargin,
                    bestBounds.max.x - halfWidth - kEdgeMargin, bestBounds.max.y, 0.0f};
    for (BoxCollider2D* box : best->getComponentsInChildren<BoxCollider2D>()) {
        if (box->gameObject().compareTag("hurdle")) {
            landing.maxX = std::min(landing.maxX, box->bounds().min.x - halfWidth - kEdgeMargin);
        }
    }
    const float centre = (landing.minX + landing.maxX) * 0.5f;
    const float dt = session_.world().timeState().deltaTime;
    if (haveLastTarget_ && dt > 0.0f) {
        landing.velocityX = (centre - lastTargetX_) / dt;
    }
    lastTargetX_ = centre;
    haveLastTarget_ = true;
    if (landing.maxX < landing.minX) {
        landing.maxX = landing.minX;
    }
    return landing;
}

float AutoplayBot::standingEdge(const GameObject& character, Vec2 feet) const {
    SceneHandler* run = session_.world().findObjectOfType<SceneHandler>();
    const std::optional<Bounds2D> body = bodyBounds(character);
    if (run == nullptr || !run->platformSpawner || !body) {
        return feet.x;
    }
    const float halfWidth = body->size().x * 0.5f;
    for (const Ref<GameObject>& platform : run->platformSpawner->allSpawnedPlatforms) {
        BoxCollider2D* top =
            platform && platform->activeInHierarchy() ? solidBox(*platform, "platform") : nullptr;
        if (top == nullptr) {
            continue;
        }
        const Bounds2D b = top->bounds();
        if (feet.x >= b.min.x && feet.x <= b.max.x && std::fabs(b.max.y - feet.y) < 0.3f) {
            float edge = b.max.x - halfWidth - kEdgeMargin;
            for (const Bounds2D& hurdle : hurdles_) {
                if (hurdle.min.x > feet.x && hurdle.min.x < b.max.x) {
                    edge = std::min(edge, hurdle.min.x - halfWidth - kEdgeMargin);
                }
            }
            return edge;
        }
    }
    return feet.x;
}

std::optional<Vec2> AutoplayBot::landingX(const PlayerController& player, Vec2 feet, float topY,
                                          float power) const {
    const Rigidbody2D& body = *player.rb;
    const std::optional<Bounds2D> box = bodyBounds(player.gameObject());
    const Vec2 size = box ? box->size() : Vec2{0.6f, 0.6f};
    const Vec2 gravity = session_.world().system<Physics2D>().gravity() * body.gravityScale();
    Vec2 velocity = PlayerController::jumpImpulse(power) / body.mass();
    Vec2 position = feet;
    for (int i = 0; i < 1000; ++i) {
        velocity += gravity * kStep;
        const Vec2 next = position + velocity * kStep;
        if (velocity.y < 0.0f && next.y <= topY && position.y >= topY) {
            const float t = (position.y - topY) / (position.y - next.y);
            return Vec2{position.x + (next.x - position.x) * t,
                        (static_cast<float>(i) + t) * kStep};
        }
        if (next.y < topY - 30.0f) {
            return std::nullopt;
        }
        for (const Bounds2D& hurdle : hurdles_) {
            if (next.x + size.x * 0.5f > hurdle.min.x && next.x - size.x * 0.5f < hurdle.max.x &&
                next.y < hurdle.max.y && next.y + size.y > hurdle.min.y) {
                return std::nullopt;
            }
        }
        position = next;
    }
    return std::nullopt;
}

float AutoplayBot::neededPower(const PlayerController& player, Vec2 feet, const Landing& landing,
                               bool& reachable) const {
    // Land past the middle, so the next jump starts as far right as possible.
    const float target = landing.minX + (landing.maxX - landing.minX) * 0.6f;
    float best = 100.0f;
    float bestMiss = 1e9f;
    reachable = false;
    for (float power = 2.0f; power <= 100.0f; power += 0.5f) {
        const std::optional<Vec2> hit = landingX(player, feet, landing.topY, power);
        if (!hit) {
            continue;
        }
        // A moving platform will have moved on by the time the flight comes down.
        const float drift = landing.velocityX * hit->y;
        const float miss = std::fabs(hit->x - drift - target);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = power;
            reachable = hit->x - drift >= landing.minX && hit->x - drift <= landing.maxX;
        }
    }
    return best;
}

void AutoplayBot::holdWalk(bool hold) {
    if (hold == walking_) {
        return;
    }
    MenuHandler* menu = MenuHandler::Instance.get();
    GameplayUIHandler* hud = menu != nullptr ? menu->gamePlayUIHandler.get() : nullptr;
    Input& input = session_.world().system<Input>();
    if (hold && hud != nullptr && hud->rightButton) {
        input.pressPointer(kWalkPointer, windowCentre(*hud->rightButton));
        walking_ = true;
    } else if (!hold) {
        input.releasePointer(kWalkPointer, hud != nullptr && hud->rightButton
                                               ? windowCentre(*hud->rightButton)
                                               : Vec2{});
        walking_ = false;
    }
}

std::string AutoplayBot::failureCause() const {
    return lastTrouble_.empty() ? "lost every life to falls" : lastTrouble_;
}

}  // namespace leap
