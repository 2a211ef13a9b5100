#include "app/autoplay_bot.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/game_session.hpp"
#include "app/run_view.hpp"
#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/inapp_popup_hnadler.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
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
/// Powers the flight is predicted for: from this one up to 100, in these steps.
constexpr float kMinPower = 2.0f;
constexpr float kPowerStep = 0.5f;
/// A jump whose landing powers span this much leaves room for a tap a frame early or late
/// (the bar moves 2 a frame); with less, the character first walks where the span is wider.
constexpr float kComfortableWindow = 6.0f;
/// Takeoff points tried along the platform, this far apart.
constexpr float kTakeoffStep = 0.05f;
/// How close to its takeoff point the walk stops.
constexpr float kArrival = 0.02f;
/// How far inside a platform's edges a landing should stay, beyond the body's half width.
constexpr float kEdgeMargin = 0.15f;
/// Room left between the body and a ground obstacle ahead before a jump, so the rise
/// clears it.
constexpr float kHurdleRoom = 0.3f;
/// How far a predicted flight keeps from a ground obstacle's box.
constexpr float kHurdleClearance = 0.04f;
/// How far ahead the bot watches the airborne hazards, in game seconds, and how long after
/// a landing it wants to stand clear of them.
constexpr float kLookAheadSeconds = 4.0f;
constexpr float kAfterLandingSeconds = 2.0f;
/// Levels 1 and 2 hold the bar at full power for each jump.
constexpr int kLastLessonLevel = 2;
constexpr const char* kHazardTrouble = "knocked off by a flying hazard";
/// Spots tried when walking out of a hazard's way, this far apart. Out of a hazard's way
/// the feet may go out to the platform's edges, as long as the body's middle stays over it,
/// and a little nearer the ground obstacles.
constexpr float kDodgeStep = 0.1f;
constexpr float kDodgeEdgeRoom = -0.08f;
constexpr float kDodgeHurdleRoom = 0.1f;

Vec2 windowCentre(const GameObject& object) {
    const RectTransform* rect = object.getComponent<RectTransform>();
    const Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    return canvas != nullptr ? canvas->canvasToScreen(rect->worldRect().center()) : Vec2{};
}

}  // namespace

AutoplayBot::AutoplayBot(GameSession& session, int levels, std::FILE* out, std::FILE* notes)
    : session_(session),
      out_(out),
      notes_(notes),
      levelsLeft_(levels),
      diedBefore_(PrefStore::of(session.world()).getInt(keys::kDiedToday)) {}

AutoplayBot AutoplayBot::infiniteRun(GameSession& session) {
    AutoplayBot bot(session, 1);
    bot.infinite_ = true;
    return bot;
}

void AutoplayBot::endInfiniteRun() {
    const SceneHandler* run = session_.world().findObjectOfType<SceneHandler>();
    // The seconds of frames played, which `--seconds` counts: game time runs twice as fast
    // during a run and would double them.
    std::printf("infinite: distance %d after %ld seconds, %d lives left\n",
                run != nullptr ? run->distanceCovered : 0,
                std::lround(session_.world().timeState().unscaledTime),
                run != nullptr ? run->Lives : 0);
    std::fflush(stdout);
    ++completed_;
    levelsLeft_ = 0;
    holdWalk(0);
}

bool AutoplayBot::watchInfiniteRun(const SceneHandler& run, bool failScreenShown) {
    const double now = session_.world().timeState().time;
    if (run.distanceCovered > farthest_) {
        farthest_ = run.distanceCovered;
        farthestAt_ = now;
    }
    if (!failScreenShown && now - farthestAt_ <= kLevelTimeoutSeconds) {
        return true;
    }
    if (failScreenShown) {
        std::printf("infinite: distance %d\n", run.distanceCovered);
        ++completed_;
    } else {
        std::printf("infinite: stuck at distance %d for %d game seconds\n", run.distanceCovered,
                    static_cast<int>(kLevelTimeoutSeconds));
        ++failed_;
    }
    std::fflush(stdout);
    levelsLeft_ = 0;
    holdWalk(0);
    return false;
}

void AutoplayBot::report(bool complete, const std::string& cause) {
    if (complete) {
        ++completed_;
    } else {
        ++failed_;
    }
    if (out_ != nullptr) {
        if (complete) {
            std::fprintf(out_, "level %d complete\n", level_);
        } else {
            std::fprintf(out_, "level %d failed: %s\n", level_, cause.c_str());
        }
        std::fflush(out_);
    }
    --levelsLeft_;
    holdWalk(0);
    plannedFor_.reset();
    levelStartedAt_ = session_.world().timeState().time;
    lastTrouble_.clear();
    haveLastTarget_ = false;
    arrivedOn_.reset();
}

void AutoplayBot::reportSaved() {
    savedLevel_ = level_;
    if (!session_.world().system<Services>().store().waitForDurability()) {
        std::fprintf(stderr, "autoplay: the progress to level %d could not be saved\n", level_);
        return;
    }
    std::fprintf(stderr, "autoplay: saved level %d with %d coins\n",
                 PrefStore::of(session_.world()).getInt(keys::kLevelNumber),
                 PrefStore::of(session_.world()).getInt(keys::kCoins));
}

bool AutoplayBot::beforeFrame() {
    World& world = session_.world();
    if (levelsLeft_ <= 0) {
        return false;
    }
    MenuHandler* menu = MenuHandler::Instance(world);
    SceneHandler* run = world.findObjectOfType<SceneHandler>();
    if (menu == nullptr || run == nullptr || !run->levelHandler) {
        return true;
    }
    if (cooldownFrames_ > 0) {
        --cooldownFrames_;
        return true;
    }
    level_ = run->levelHandler->levelNumber;
    if (reportedLevel_ > 0 && level_ > reportedLevel_ && savedLevel_ < level_) {
        reportSaved();
    }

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
    if (infinite_ && !watchInfiniteRun(*run, static_cast<bool>(menu->activeLevelFailScreen()))) {
        return false;
    }
    if (menu->activeLevelFailScreen()) {
        report(false, failureCause());
        return false;
    }
    if (!infinite_ && world.timeState().time - levelStartedAt_ > kLevelTimeoutSeconds) {
        report(false, "stuck for " + std::to_string(static_cast<int>(kLevelTimeoutSeconds)) +
                          " game seconds");
        return false;
    }
    if (pressTutorialControl()) {
        cooldownFrames_ = 10;
        return true;
    }
    const int died = PrefStore::of(session_.world()).getInt(keys::kDiedToday);
    if (died != diedBefore_) {
        livesLost_ += died - diedBefore_;
        hazardHits_ += lastTrouble_ == kHazardTrouble ? 1 : 0;
        diedBefore_ = died;
        if (notes_ != nullptr) {
            std::fprintf(notes_, "autoplay: level %d lost a life (%s) at (%.2f, %.2f)\n", level_,
                         failureCause().c_str(), lastFeet_.x, lastFeet_.y);
        }
        arrivedOn_.reset();
        lastTrouble_.clear();
        haveLastTarget_ = false;
        plannedFor_.reset();
    }
    if (run->spawnedPlayer) {
        if (auto* player = run->spawnedPlayer->getComponent<PlayerController>()) {
            playRun(*player);
        }
    }
    return true;
}

bool AutoplayBot::pressTutorialControl() {
    MenuHandler& menu = *MenuHandler::Instance(session_.world());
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
    for (const PowerupControls& powerup : hud->powerups) {
        if (powerup.button && events.clickability(*powerup.button) == Clickability::Clickable) {
            return events.tapObject(*powerup.button);
        }
    }
    return false;
}

void AutoplayBot::playRun(PlayerController& player) {
    MenuHandler& menu = *MenuHandler::Instance(session_.world());
    GameplayUIHandler* hud = menu.gamePlayUIHandler.get();
    if (player.hasTouchedFlyingHurdle) {
        lastTrouble_ = kHazardTrouble;
    }
    const std::optional<Bounds2D> body = bodyBounds(player.gameObject());
    if (hud == nullptr || !hud->powerSlider || !body || !player.rb) {
        return;
    }
    const Vec2 feet{body->center().x, body->min.y};
    lastFeet_ = feet;
    if (!player.isGrounded) {
        holdWalk(0);
        previousBarValue_.reset();
        return;
    }
    refreshLayout();
    const JumpFlight flight(
        {body->size(), session_.world().system<Physics2D>().gravity() * player.rb->gravityScale(),
         player.rb->mass()},
        hurdles_, kHurdleClearance);
    const float halfWidth = flight.body().size.x * 0.5f;
    const std::optional<int> standing = standingOn(tops_, feet, halfWidth);
    const std::optional<Landing> landing = nextLanding(standing, feet, halfWidth);
    if (!landing) {
        holdWalk(0);
        return;
    }
    if (standing != arrivedOn_) {
        arrivedOn_ = standing;
        arrivedAt_ = feet;
    }
    if (hud->stopingSliderForTutorial) {
        tapToJump(flight, feet, *landing, true, hud->jumpPower);
        return;
    }
    // The lesson levels jump only from the lesson's stop.
    if (!hud->moveSlider || level_ <= kLastLessonLevel) {
        previousBarValue_.reset();
        return;
    }
    // The bar moves once more in the frame that takes the tap, before the jump reads it.
    const float value = hud->powerSlider->value();
    const float step = previousBarValue_ ? value - *previousBarValue_ : 0.0f;
    previousBarValue_ = value;
    const float nextPower = 100.0f - std::fabs(value + step);

    const bool canWalk = hud->rightButton && hud->rightButton->activeInHierarchy() &&
                         hud->leftButton && hud->leftButton->activeInHierarchy();
    hazards_.refresh(session_.world(),
                     standing && tops_[static_cast<std::size_t>(*standing)].moving);
    const Vec2 size = flight.body().size;
    if (!hazards_.empty() && hazards_.meetsStanding(size, feet, kLookAheadSeconds)) {
        // Something is coming down here: walk out of its way, or jump clear if the bar
        // shows a power that lands; otherwise go on as planned and hope.
        if (canWalk && standing) {
            // Keep to the spot chosen while the walk there stays clear, so a platform that
            // bobs up and down does not turn the walk back and forth.
            if (!dodgeTo_ || hazards_.meetsWalk(size, feet, *dodgeTo_, kLookAheadSeconds)) {
                dodgeTo_ = clearSpot(
                    size, feet,
                    walkableRange(*standing, feet, halfWidth, kDodgeEdgeRoom, kDodgeHurdleRoom));
            }
            if (dodgeTo_ && std::fabs(*dodgeTo_ - feet.x) > kArrival) {
                plannedFor_.reset();
                holdWalk(*dodgeTo_ > feet.x ? 1 : -1);
                return;
            }
        }
        if (step != 0.0f && landsClear(flight, feet, *landing, nextPower)) {
            holdWalk(0);
            tapToJump(flight, feet, *landing, false, nextPower);
            return;
        }
    } else {
        dodgeTo_.reset();
    }

    if (canWalk && standing) {
        // Platforms are told apart by their left edges: an Infinite row drops the platforms
        // it recycles, so their places in the layout shift.
        const std::pair<float, float> key{tops_[static_cast<std::size_t>(*standing)].box.min.x,
                                          landing->box.min.x};
        if (plannedFor_ != key) {
            plannedFor_ = key;
            takeoffX_ = planTakeoff(
                flight, feet,
                walkableRange(*standing, feet, halfWidth, halfWidth + kEdgeMargin, kHurdleRoom),
                *landing);
        }
        const float away = takeoffX_ - feet.x;
        if (std::fabs(away) > kArrival) {
            // Wait where it is while the walk would run into a hazard.
            const bool walkMeets =
                !hazards_.empty() && hazards_.meetsWalk(size, feet, takeoffX_, kLookAheadSeconds);
            holdWalk(walkMeets ? 0 : away > 0.0f ? 1 : -1);
            return;
        }
    }
    holdWalk(0);

    // Standing still before a still platform, the answer stays the same from frame to frame.
    const std::array<float, 6> question{feet.x,        feet.y,        landing->minX,
                                        landing->maxX, landing->topY, landing->velocityX};
    if (!lastQuestion_ || *lastQuestion_ != question) {
        lastJump_ = planJump(flight, feet, *landing);
        lastQuestion_ = question;
    }
    if (step != 0.0f && std::fabs(nextPower - lastJump_.power) <= std::fabs(step) * 0.5f + 0.01f &&
        flightClear(flight, feet, *landing, nextPower)) {
        tapToJump(flight, feet, *landing, false, nextPower);
    }
}

std::optional<float> AutoplayBot::clearSpot(Vec2 size, Vec2 feet,
                                            std::pair<float, float> range) const {
    // The nearest spot, either way, that the walk reaches without meeting a hazard; the
    // ends of the range count too.
    const float farthest = std::max(feet.x - range.first, range.second - feet.x);
    for (float distance = kDodgeStep; distance < farthest + kDodgeStep; distance += kDodgeStep) {
        for (const float toward : {-1.0f, 1.0f}) {
            const float x = std::clamp(feet.x + toward * distance, range.first, range.second);
            if (std::fabs(x - feet.x) > kArrival &&
                !hazards_.meetsWalk(size, feet, x, kLookAheadSeconds)) {
                return x;
            }
        }
    }
    return std::nullopt;
}

bool AutoplayBot::flightClear(const JumpFlight& flight, Vec2 feet, const Landing& landing,
                              float power) const {
    if (hazards_.empty()) {
        return true;
    }
    const std::optional<Vec2> down = flight.comeDown(feet, landing.box, power);
    if (!down) {
        return !hazards_.meetsJump(flight, feet, power, {feet.x, kLookAheadSeconds}, feet.y, false,
                                   kLookAheadSeconds);
    }
    return !hazards_.meetsJump(flight, feet, power, *down, landing.topY, landing.moving,
                               down->y + kAfterLandingSeconds);
}

bool AutoplayBot::landsClear(const JumpFlight& flight, Vec2 feet, const Landing& landing,
                             float power) const {
    const std::optional<Vec2> down = flight.comeDown(feet, landing.box, power);
    if (!down) {
        return false;
    }
    const float x = down->x - landing.velocityX * down->y;
    return x >= landing.minX && x <= landing.maxX && flightClear(flight, feet, landing, power);
}

void AutoplayBot::tapToJump(const JumpFlight& flight, Vec2 feet, const Landing& landing,
                            bool lesson, float power) {
    EventSystem& events = session_.world().system<EventSystem>();
    const Input& input = session_.world().system<Input>();
    const Vec2 tapPoint{static_cast<float>(input.screenWidth()) * 0.5f,
                        static_cast<float>(input.screenHeight()) * 0.3f};
    if (events.raycast(tapPoint) != nullptr || !events.tapScreen(tapPoint)) {
        return;
    }
    cooldownFrames_ = 5;
    previousBarValue_.reset();
    if (onJump) {
        onJump({level_, lesson, arrivedAt_, feet, flight, landing.box, power});
    }
}

void AutoplayBot::refreshLayout() {
    SceneHandler* run = session_.world().findObjectOfType<SceneHandler>();
    if (run == nullptr || !run->platformSpawner) {
        tops_.clear();
        hurdles_.clear();
        return;
    }
    readPlatformTops(*run->platformSpawner, tops_, hurdles_);
}

std::optional<AutoplayBot::Landing> AutoplayBot::nextLanding(std::optional<int> standing, Vec2 feet,
                                                             float halfWidth) {
    // The layout lists its platforms left to right: the next one is the one after the
    // platform stood on, even where it reaches back over it (the final ground does).
    std::optional<std::size_t> next;
    if (standing) {
        if (static_cast<std::size_t>(*standing) + 1 < tops_.size()) {
            next = static_cast<std::size_t>(*standing) + 1;
        }
    } else {
        for (std::size_t i = 0; i < tops_.size(); ++i) {
            if (tops_[i].box.min.x > feet.x + halfWidth &&
                (!next || tops_[i].box.min.x < tops_[*next].box.min.x)) {
                next = i;
            }
        }
    }
    if (!next) {
        return std::nullopt;
    }
    const PlatformTop& top = tops_[*next];
    Landing landing;
    landing.box = top.box;
    landing.moving = top.moving;
    landing.minX = top.box.min.x + halfWidth + kEdgeMargin;
    landing.maxX = top.box.max.x - halfWidth - kEdgeMargin;
    landing.topY = top.box.max.y;
    for (const Bounds2D& hurdle : top.hurdles) {
        landing.maxX = std::min(landing.maxX, hurdle.min.x - halfWidth - kEdgeMargin);
    }
    const float centre = (landing.minX + landing.maxX) * 0.5f;
    const float dt = session_.world().timeState().deltaTime;
    if (haveLastTarget_ && lastTargetLeft_ == landing.box.min.x && dt > 0.0f) {
        landing.velocityX = (centre - lastTargetX_) / dt;
    }
    lastTargetX_ = centre;
    lastTargetLeft_ = landing.box.min.x;
    haveLastTarget_ = true;
    if (landing.maxX < landing.minX) {
        landing.maxX = landing.minX;
    }
    return landing;
}

std::pair<float, float> AutoplayBot::walkableRange(int standing, Vec2 feet, float halfWidth,
                                                   float edgeRoom, float hurdleRoom) const {
    const PlatformTop& top = tops_[static_cast<std::size_t>(standing)];
    float low = top.box.min.x + edgeRoom;
    float high = top.box.max.x - edgeRoom;
    for (const Bounds2D& hurdle : top.hurdles) {
        if (hurdle.min.x >= feet.x) {
            high = std::min(high, hurdle.min.x - halfWidth - hurdleRoom);
        } else {
            low = std::max(low, hurdle.max.x + halfWidth + hurdleRoom);
        }
    }
    // Never ask for a walk onto ground that is not there; where the room is too small,
    // stay put.
    if (high < low) {
        return {feet.x, feet.x};
    }
    return {std::min(low, feet.x), std::max(high, feet.x)};
}

float AutoplayBot::planTakeoff(const JumpFlight& flight, Vec2 feet, std::pair<float, float> range,
                               const Landing& landing) const {
    const Jump here = planJump(flight, feet, landing);
    if (here.window >= kComfortableWindow) {
        return feet.x;
    }
    float bestX = range.second;
    float bestWindow = here.window;
    bool found = here.window > 0.0f;
    if (found) {
        bestX = feet.x;
    }
    for (float x = range.first; x <= range.second + 1e-4f; x += kTakeoffStep) {
        const Jump jump = planJump(flight, {x, feet.y}, landing);
        const bool better = jump.window >= kComfortableWindow
                                ? bestWindow < kComfortableWindow ||
                                      std::fabs(x - feet.x) < std::fabs(bestX - feet.x)
                                : jump.window > bestWindow;
        if (better) {
            bestWindow = jump.window;
            bestX = x;
            found = true;
        }
    }
    return found ? bestX : range.second;
}

AutoplayBot::Jump AutoplayBot::planJump(const JumpFlight& flight, Vec2 feet,
                                        const Landing& landing) const {
    // Land past the middle, so the next jump starts as far right as possible.
    const float target = landing.minX + (landing.maxX - landing.minX) * 0.6f;
    Jump jump;
    float bestMiss = 1e9f;
    // Powers that land in range, as runs of neighbouring steps; the run holding the best
    // power is its margin for a late or early tap.
    float runStart = -1.0f;
    float bestRunStart = -1.0f;
    float bestRunEnd = -1.0f;
    bool bestInRun = false;
    for (float power = kMinPower; power <= 100.0f + 1e-4f; power += kPowerStep) {
        const std::optional<Vec2> hit = flight.comeDown(feet, landing.box, power);
        // A moving platform will have moved on by the time the flight comes down.
        const float x = hit ? hit->x - landing.velocityX * hit->y : 0.0f;
        const bool inRange = hit && x >= landing.minX && x <= landing.maxX;
        if (inRange && runStart < 0.0f) {
            runStart = power;
        }
        if (hit && std::fabs(x - target) < bestMiss) {
            bestMiss = std::fabs(x - target);
            jump.power = power;
            jump.reachable = inRange;
            bestInRun = inRange;
            if (inRange) {
                bestRunStart = runStart;
                bestRunEnd = power;
            }
        } else if (inRange && bestInRun && bestRunStart == runStart) {
            bestRunEnd = power;
        }
        if (!inRange) {
            runStart = -1.0f;
            bestInRun = false;
        }
    }
    jump.window = jump.reachable ? bestRunEnd - bestRunStart + kPowerStep : 0.0f;
    return jump;
}

void AutoplayBot::holdWalk(int direction) {
    if (direction == walking_) {
        return;
    }
    MenuHandler* menu = MenuHandler::Instance(session_.world());
    GameplayUIHandler* hud = menu != nullptr ? menu->gamePlayUIHandler.get() : nullptr;
    Input& input = session_.world().system<Input>();
    if (walking_ != 0) {
        input.releasePointer(kWalkPointer, walkPoint_);
        walking_ = 0;
    }
    const Ref<GameObject>* button = hud == nullptr  ? nullptr
                                    : direction > 0 ? &hud->rightButton
                                                    : &hud->leftButton;
    if (direction != 0 && button != nullptr && *button) {
        walkPoint_ = windowCentre(**button);
        input.pressPointer(kWalkPointer, walkPoint_);
        walking_ = direction;
    }
}

std::string AutoplayBot::failureCause() const {
    return lastTrouble_.empty() ? "lost every life to falls" : lastTrouble_;
}

}  // namespace leap
