/*
 * Measures how demanding Classic levels are by stepping real game sessions frame by frame and
 * reading their state. One survey lets a bot play and, at each jump it reports, replays the flight
 * over a grid of powers to find those that land, the frames the power bar spends on them and
 * whether the next platform is in view. The other leaves the character standing and times how long
 * a hazard had been visible before it hit. Each survey runs in its own scratch folder, created
 * before the session and removed after the session has closed its store.
 */
#include "app/difficulty_survey.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "app/autoplay_bot.hpp"
#include "app/game_session.hpp"
#include "app/run_view.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace leap {

namespace {

/// Powers are tried in steps of this much, from one step up to 100.
constexpr float kPowerStep = 0.25f;
constexpr float kFullPower = 100.0f;
/// Game seconds per real second during a run.
constexpr double kRunTimeScale = 2.0;
/// A safety stop for a bot's run, far beyond any real one (the bot gives up by itself).
constexpr long kMaxFrames = 4'000'000;

/// A data folder of its own for one session, removed afterwards.
class ScratchFolder final {
public:
    ScratchFolder() {
        // mkdtemp writes the chosen name over the X's in its argument, so it needs a writable
        // string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "leapling-survey-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            // Set only once the folder exists; after a failure the path stays empty and the
            // destructor has no folder to remove.
            path_ = pattern;
        }
    }
    ~ScratchFolder() {
        // A failed removal is reported here instead of being thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two owners of one path would each remove it, the first while the other may still be using
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// `folder` must outlive the session opened with these options, since its destructor removes the
// data directory.
AppOptions surveyOptions(const ScratchFolder& folder, int level, int environment,
                         std::uint32_t seed) {
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.path();
    options.seed = seed;
    options.level = level;
    options.environment = environment;
    return options;
}

/// What the power bar asks of one jump: the least landing power, the power landing nearest
/// the middle, and the frames the bar spends on the landing powers around it.
struct PowerWindow {
    std::optional<float> least;
    std::optional<float> centre;
    float frames = 0.0f;
};

// Tries the 400 powers from 0.25 to 100 and groups neighbouring ones that land into runs.
// Obstacles can split the landing powers into several runs; `least` comes from the first, while
// `frames` measures only the run holding the centre power.
PowerWindow powerWindow(const JumpFlight& flight, Vec2 feet, const Bounds2D& top,
                        float barStepPerFrame) {
    PowerWindow window;
    const float middle = top.center().x;
    float bestMiss = std::numeric_limits<float>::max();
    // Minus one means that no run is open; tried powers are positive, so it cannot be mistaken for
    // one.
    float runStart = -1.0f;
    float centreRunStart = -1.0f;
    float centreRunEnd = -1.0f;
    bool inCentreRun = false;
    for (float power = kPowerStep; power <= kFullPower + 1e-3f; power += kPowerStep) {
        const std::optional<Vec2> down = flight.comeDown(feet, top, power);
        // comeDown reports where the feet cross the height of the top, even beyond its edges, so
        // the sideways range is checked here.
        const bool lands = down && down->x >= top.min.x && down->x <= top.max.x;
        if (!lands) {
            // A miss closes the current run; the recorded bounds of the centre run stay as they
            // are.
            runStart = -1.0f;
            inCentreRun = false;
            continue;
        }
        if (runStart < 0.0f) {
            runStart = power;
        }
        if (!window.least) {
            window.least = power;
        }
        // The strict comparison keeps the lower power on a tie. A better landing in a later run
        // moves the centre run there, starting at that run's first power.
        if (std::fabs(down->x - middle) < bestMiss) {
            bestMiss = std::fabs(down->x - middle);
            window.centre = power;
            centreRunStart = runStart;
            inCentreRun = true;
        }
        // The run goes on past the best power until the first miss, so its end has to follow.
        if (inCentreRun) {
            centreRunEnd = power;
        }
    }
    // A missing HUD gives a bar step of zero: the powers are still reported, with zero frames, and
    // the division below is avoided.
    if (!window.centre || barStepPerFrame <= 0.0f) {
        return window;
    }
    // Both ends count, hence the extra step: powers 40 to 45 span 5.25, which at 1.5 a frame is
    // 3.5 frames.
    const float span = centreRunEnd - centreRunStart + kPowerStep;
    // Power falls off both ways from the bar's centre: a run up to full power is passed on
    // the way in and on the way out in one sweep.
    const bool reachesFull = centreRunEnd >= kFullPower - kPowerStep * 0.5f;
    // Full power itself is passed once, so one step comes off the doubled span: 90 to 100 spans
    // 10.25 and counts as 20.25.
    window.frames = (reachesFull ? 2.0f * span - kPowerStep : span) / barStepPerFrame;
    return window;
}

/// Whether `top` lies wholly inside the view the camera settles on over `feet`.
bool inSettledView(World& world, Vec2 feet, const Bounds2D& top) {
    const CameraFollow* follower = world.findObjectOfType<CameraFollow>();
    const Camera* camera = follower != nullptr ? follower->getComponent<Camera>() : nullptr;
    const Input& input = world.system<Input>();
    if (camera == nullptr || input.screenHeight() <= 0) {
        return false;
    }
    // The orthographic size is half the view's height; a size of 8 on a 540x960 screen gives a
    // half width of 4.5.
    const float halfWidth = camera->orthographicSize * static_cast<float>(input.screenWidth()) /
                            static_cast<float>(input.screenHeight());
    // Sideways the camera is placed where it will come to rest over the feet, not where it is now;
    // its height is taken as it stands.
    const float centreX = feet.x + follower->aimOffset();
    const float centreY = follower->transform().position().y;
    return top.min.x >= centreX - halfWidth && top.max.x <= centreX + halfWidth &&
           top.max.y <= centreY + camera->orthographicSize &&
           top.max.y >= centreY - camera->orthographicSize;
}

/// A hazard in the air and when it first showed in the camera's view (game seconds).
struct TrackedHazard {
    Ref<GameObject> object;
    std::optional<double> seenAt;
};

// Unlike inSettledView, this uses the camera's present position and tests a single point, so a
// hazard counts as seen once its position, not its edge, enters the view.
bool inCurrentView(World& world, Vec3 point) {
    const CameraFollow* follower = world.findObjectOfType<CameraFollow>();
    const Camera* camera = follower != nullptr ? follower->getComponent<Camera>() : nullptr;
    const Input& input = world.system<Input>();
    if (camera == nullptr || input.screenHeight() <= 0) {
        return false;
    }
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(input.screenWidth()) /
                            static_cast<float>(input.screenHeight());
    const Vec3 centre = follower->transform().position();
    return std::fabs(point.x - centre.x) <= halfWidth &&
           std::fabs(point.y - centre.y) <= halfHeight;
}

// Call once after each frame. Newly found hazards are added unseen, then each one still unseen is
// tested against the view, so `seenAt` keeps the first sighting even if the hazard leaves and
// returns.
void trackHazards(World& world, std::vector<AirborneHazard>& inAir,
                  std::vector<TrackedHazard>& tracked) {
    readAirborneHazards(world, inAir);
    for (const AirborneHazard& hazard : inAir) {
        const bool known = std::any_of(tracked.begin(), tracked.end(), [&](const TrackedHazard& t) {
            return t.object.get() == hazard.object;
        });
        if (!known) {
            tracked.push_back({hazard.object, std::nullopt});
        }
    }
    for (TrackedHazard& hazard : tracked) {
        if (hazard.object && !hazard.seenAt &&
            inCurrentView(world, hazard.object->transform().position())) {
            hazard.seenAt = world.timeState().time;
        }
    }
}

/// The real seconds the hazard nearest `at` had been in view.
std::optional<float> warningOfNearest(const std::vector<TrackedHazard>& tracked, Vec3 at,
                                      double now) {
    const TrackedHazard* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const TrackedHazard& hazard : tracked) {
        // Hazards that are gone or were never in view cannot give a warning time.
        if (!hazard.object || !hazard.seenAt) {
            continue;
        }
        const Vec3 offset = hazard.object->transform().position() - at;
        const float distance = std::hypot(offset.x, offset.y);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &hazard;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    // Times are kept in game seconds: 3 of them between sighting and hit are 1.5 real seconds.
    return static_cast<float>((now - *nearest->seenAt) / kRunTimeScale);
}

}  // namespace

// Declaration order matters: the bot goes first, then the session, which waits for its store, and
// the folder last.
SurveyedRun surveyBotRun(int environment, std::uint32_t seed, int levels) {
    ScratchFolder folder;
    GameSession session(surveyOptions(folder, 1, environment, seed));
    AutoplayBot bot(session, levels, nullptr, nullptr);
    SurveyedRun run;
    World& world = session.world();
    // Runs inside the bot's calls and writes to `run` by reference. The bar speed is read afresh
    // at each jump.
    bot.onJump = [&run, &world](const AutoplayBot::JumpTaken& jump) {
        const MenuHandler* menu = MenuHandler::Instance(world);
        const GameplayUIHandler* hud = menu != nullptr ? menu->gamePlayUIHandler.get() : nullptr;
        const float barStep = hud != nullptr ? hud->sliderSpeed : 0.0f;
        SurveyedJump sample;
        sample.level = jump.level;
        sample.lesson = jump.lesson;
        const PowerWindow landed =
            powerWindow(jump.flight, jump.arrivedAt, jump.landingTop, barStep);
        sample.leastPower = landed.least;
        sample.centrePower = landed.centre;
        sample.framesWhereLanded = landed.frames;
        // Same flight and platform, but from the takeoff spot, so the two frame counts show what
        // the walk changed.
        sample.framesAtTakeoff =
            powerWindow(jump.flight, jump.takeoff, jump.landingTop, barStep).frames;
        sample.nextInView = inSettledView(world, jump.arrivedAt, jump.landingTop);
        run.jumps.push_back(sample);
    };
    long frames = 0;
    // The bot acts before each step, and its refusal ends the run.
    while (bot.beforeFrame() && ++frames < kMaxFrames) {
        session.step(GameSession::kHeadlessFrameSeconds);
    }
    run.completed = bot.completed();
    run.failed = bot.failed();
    run.livesLost = bot.livesLost();
    run.hazardHits = bot.hazardHits();
    return run;
}

IdleRun idleOnLevel(int level, int environment, std::uint32_t seed, double gameSeconds) {
    ScratchFolder folder;
    GameSession session(surveyOptions(folder, level, environment, seed));
    World& world = session.world();
    IdleRun idle;
    std::vector<AirborneHazard> inAir;
    std::vector<TrackedHazard> tracked;
    Ref<GameObject> hitCharacter;
    const int diedBefore = PrefStore::of(world).getInt(keys::kDiedToday);
    // Counted from here, after the session has already started the level.
    const double until = world.timeState().time + gameSeconds;
    while (world.timeState().time < until) {
        session.step(GameSession::kHeadlessFrameSeconds);
        trackHazards(world, inAir, tracked);
        SceneHandler* run = world.findObjectOfType<SceneHandler>();
        if (run == nullptr) {
            continue;
        }
        const PlayerController* player =
            run->spawnedPlayer ? run->spawnedPlayer->getComponent<PlayerController>() : nullptr;
        // The touch flag can stay set over many frames, so a character is counted once; a
        // respawned one is a new object and counts again.
        if (player != nullptr && player->hasTouchedFlyingHurdle &&
            hitCharacter.get() != &player->gameObject()) {
            hitCharacter = player->gameObject();
            // Without a sighted hazard the hit adds no warning, so there may be fewer warnings
            // than lives lost.
            if (const std::optional<float> warning = warningOfNearest(
                    tracked, player->transform().position(), world.timeState().time)) {
                idle.warningSeconds.push_back(*warning);
            }
        }
        if (run->Lives <= 0) {
            break;
        }
    }
    // The difference leaves out whatever the counter held before the idling began.
    idle.livesLost = PrefStore::of(world).getInt(keys::kDiedToday) - diedBefore;
    return idle;
}

}  // namespace leap
