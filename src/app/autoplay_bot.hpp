#pragma once

#include <optional>
#include <string>

#include <vector>

#include "platform/engine/math.hpp"
#include "platform/physics/bounds_2d.hpp"

namespace leap {

class GameSession;
class GameObject;
class PlayerController;

/// Plays Classic levels through the HUD as a player would: it starts the tutorials with
/// their buttons, reads the swinging bar, taps the screen when the bar shows the power the
/// next landing needs, holds the walk button when a gap is too wide to jump from where the
/// character stands, and presses Next on the level-complete screen. It reports one line per
/// level: "level N complete" or "level N failed: <cause>".
class AutoplayBot final {
public:
    /// Game seconds a level may take before the bot gives up on it.
    static constexpr double kLevelTimeoutSeconds = 240.0;

    AutoplayBot(GameSession& session, int levels);

    /// Looks at the game and acts; call once before every frame. False once every level
    /// has been reported.
    bool beforeFrame();
    int completed() const { return completed_; }
    int failed() const { return failed_; }

private:
    struct Landing {
        float minX = 0.0f;
        float maxX = 0.0f;
        float topY = 0.0f;
        float velocityX = 0.0f;
    };

    void report(bool complete, const std::string& cause = {});
    bool pressTutorialControl();
    void playRun(PlayerController& player);
    std::optional<Landing> nextLanding(const GameObject& character, Vec2 feet);
    /// Where the feet come down on a platform top at `topY` after a jump of `power` (x) and
    /// after how many game seconds (y), or nothing when the flight never comes back down.
    std::optional<Vec2> landingX(const PlayerController& player, Vec2 feet, float topY,
                                 float power) const;
    float neededPower(const PlayerController& player, Vec2 feet, const Landing& landing,
                      bool& reachable) const;
    /// The farthest right the character may walk on the platform it stands on.
    float standingEdge(const GameObject& character, Vec2 feet) const;
    void holdWalk(bool hold);
    std::string failureCause() const;

    GameSession& session_;
    int levelsLeft_ = 0;
    int completed_ = 0;
    int failed_ = 0;
    int level_ = 0;
    int reportedLevel_ = 0;
    double levelStartedAt_ = 0.0;
    int cooldownFrames_ = 0;
    bool walking_ = false;
    float lastTargetX_ = 0.0f;
    bool haveLastTarget_ = false;
    std::optional<float> previousBarValue_;
    /// Ground obstacles of the layout, refreshed each frame the next landing is sought.
    std::vector<Bounds2D> hurdles_;
    int diedBefore_ = 0;
    std::string lastTrouble_;
};

}  // namespace leap
