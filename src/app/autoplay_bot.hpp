#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/hazard_watch.hpp"
#include "app/jump_flight.hpp"
#include "app/run_view.hpp"
#include "platform/engine/math.hpp"
#include "platform/physics/bounds_2d.hpp"

namespace leap {

class GameSession;
class GameObject;
class PlayerController;
class SceneHandler;

/// Plays Classic levels through the HUD as a player would: it starts the tutorials with
/// their buttons, reads the swinging bar, taps the screen when the bar shows the power the
/// next landing needs, first walks (holding a walk button with a second finger) to where
/// that jump has room for a tap a frame off and clears the ground obstacles, and presses
/// Next on the level-complete screen. It watches the eggs, snowballs and fireballs: it walks
/// out of the way of one coming down on it (or jumps clear), and holds a walk or a jump that
/// would meet one. It reports one line per level: "level N complete" or
/// "level N failed: <cause>". In an Infinite run it plays until the last life is lost and
/// reports "infinite: distance D".
class AutoplayBot final {
public:
    /// Game seconds a level may take, or an Infinite run may go without getting further,
    /// before the bot gives up on it.
    static constexpr double kLevelTimeoutSeconds = 240.0;

    /// What the bot knew when it tapped for a jump, for tools that measure the game through
    /// it. The references last only as long as the call that receives them.
    struct JumpTaken {
        int level = 0;
        /// The tap of the jump lesson, which jumps at full power.
        bool lesson = false;
        /// Where the feet first stood on this platform, and where they took off.
        Vec2 arrivedAt;
        Vec2 takeoff;
        const JumpFlight& flight;
        /// The solid top of the platform the jump is for.
        const Bounds2D& landingTop;
        float power = 0.0f;
    };

    /// Plays `levels` Classic levels in a row. Level lines go to `out`; notes of lives lost
    /// to `notes`; either may be null.
    AutoplayBot(GameSession& session, int levels, std::FILE* out = stdout,
                std::FILE* notes = stderr);
    /// Plays the Infinite run the session started.
    static AutoplayBot infiniteRun(GameSession& session);

    /// Told of every jump the bot taps for.
    std::function<void(const JumpTaken&)> onJump;

    /// Looks at the game and acts; call once before every frame. False once every level
    /// has been reported.
    bool beforeFrame();
    int completed() const { return completed_; }
    int failed() const { return failed_; }
    /// Ends an Infinite run that is still going: reports "infinite: distance D after S
    /// seconds, L lives left", S counting the session's frames at 1/60 s each.
    void endInfiniteRun();
    /// Lets go of the walk button it may hold, so the character stands still.
    void releaseControls() { holdWalk(0); }
    /// Lives lost so far, and how many of them to airborne hazards.
    int livesLost() const { return livesLost_; }
    int hazardHits() const { return hazardHits_; }

private:
    /// Where the next jump should come down: the range of x the feet may land on, on the
    /// platform top at `topY` whose solid box is `box`, moving at `velocityX`.
    struct Landing {
        Bounds2D box;
        float minX = 0.0f;
        float maxX = 0.0f;
        float topY = 0.0f;
        float velocityX = 0.0f;
        /// Its ground rises and sinks.
        bool moving = false;
    };
    /// The power that lands nearest the target; whether it lands in range; the span of
    /// neighbouring powers that still land in range (0 when it does not).
    struct Jump {
        float power = 100.0f;
        bool reachable = false;
        float window = 0.0f;
    };

    void report(bool complete, const std::string& cause = {});
    /// Once the next level has begun: waits until the progress is on disk and reports it
    /// on standard error ("autoplay: saved level L with C coins"), the acknowledgement a
    /// crash test holds the saved data to.
    void reportSaved();
    /// Infinite mode: reports the distance once the fail screen shows; false once it has.
    bool watchInfiniteRun(const SceneHandler& run, bool failScreenShown);
    bool pressTutorialControl();
    void playRun(PlayerController& player);
    /// Reads the platforms and ground obstacles of the layout, left to right.
    void refreshLayout();
    std::optional<Landing> nextLanding(std::optional<int> standing, Vec2 feet, float halfWidth);
    /// The x range the feet may walk over on the platform they stand on: `edgeRoom` short of
    /// its edges and `hurdleRoom` short of its ground obstacles.
    std::pair<float, float> walkableRange(int standing, Vec2 feet, float halfWidth, float edgeRoom,
                                          float hurdleRoom) const;
    /// Where on `range` to jump from: here when the jump has room enough, otherwise the
    /// point with the widest span of landing powers.
    float planTakeoff(const JumpFlight& flight, Vec2 feet, std::pair<float, float> range,
                      const Landing& landing) const;
    Jump planJump(const JumpFlight& flight, Vec2 feet, const Landing& landing) const;
    /// The nearest spot of `range` the feet can walk to without meeting an airborne hazard.
    std::optional<float> clearSpot(Vec2 size, Vec2 feet, std::pair<float, float> range) const;
    /// Whether a jump of `power` meets no airborne hazard in the air or just after it comes
    /// down.
    bool flightClear(const JumpFlight& flight, Vec2 feet, const Landing& landing,
                     float power) const;
    /// Whether a jump of `power` lands on the landing's range and meets no hazard.
    bool landsClear(const JumpFlight& flight, Vec2 feet, const Landing& landing, float power) const;
    /// Holds the right (1) or left (-1) walk button, or neither (0).
    void holdWalk(int direction);
    void tapToJump(const JumpFlight& flight, Vec2 feet, const Landing& landing, bool lesson,
                   float power);
    std::string failureCause() const;

    GameSession& session_;
    std::FILE* out_ = nullptr;
    std::FILE* notes_ = nullptr;
    bool infinite_ = false;
    /// Infinite mode: the farthest distance so far, and when it was reached.
    int farthest_ = 0;
    double farthestAt_ = 0.0;
    int levelsLeft_ = 0;
    int completed_ = 0;
    int failed_ = 0;
    int livesLost_ = 0;
    int hazardHits_ = 0;
    int level_ = 0;
    int reportedLevel_ = 0;
    /// The level whose start was last reported saved.
    int savedLevel_ = 0;
    double levelStartedAt_ = 0.0;
    int cooldownFrames_ = 0;
    int walking_ = 0;
    Vec2 walkPoint_;
    float lastTargetX_ = 0.0f;
    /// The left edge of the last landing's platform, which tells it apart.
    float lastTargetLeft_ = 0.0f;
    bool haveLastTarget_ = false;
    std::optional<float> previousBarValue_;
    std::vector<PlatformTop> tops_;
    HazardWatch hazards_;
    /// Where the feet are walking to out of a hazard's way.
    std::optional<float> dodgeTo_;
    std::vector<Bounds2D> hurdles_;
    /// The left edges of the (standing, landing) platforms the takeoff point was planned for.
    std::optional<std::pair<float, float>> plannedFor_;
    float takeoffX_ = 0.0f;
    /// The last jump planned for (feet, landing) and its answer.
    std::optional<std::array<float, 6>> lastQuestion_;
    Jump lastJump_;
    Vec2 lastFeet_;
    /// The platform the feet came down on last, and where.
    std::optional<int> arrivedOn_;
    Vec2 arrivedAt_;
    int diedBefore_ = 0;
    std::string lastTrouble_;
};

}  // namespace leap
