#pragma once

#include <cstdint>
#include <optional>

namespace leap {

/// Frame timing of the current world. Game time is real time times the time scale.
class Time final {
public:
    /// Game seconds of a physics step.
    static constexpr float kFixedStepSeconds = 0.02f;
    /// Longest real frame time counted, in seconds; a longer stall is cut to this.
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

    static float timeScale();
    /// Sets the global time scale (0 freezes game time; negative values are refused).
    static void setTimeScale(float scale);
    /// Game seconds of this frame; inside `fixedUpdate`, the physics step length.
    static float deltaTime();
    /// Real seconds of this frame (capped like `deltaTime`).
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    /// Game seconds since the world started.
    static double time();
    /// Real seconds since the world started.
    static double unscaledTime();
    static std::uint64_t frameCount();
};

/// The time bookkeeping a world keeps; read it through `Time`.
struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedAccumulator = 0.0;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    /// While a timer that fell due is served (a routine resumed from a timed wait, a due
    /// delayed call), the moment it was due on that clock. Timers started meanwhile count
    /// from there, so the part of a frame by which it ran late is not added again.
    std::optional<double> servingGameDue;
    std::optional<double> servingRealDue;

    /// Where a new game-time timer counts from: the due time being served, else now.
    double gameTimerOrigin() const { return servingGameDue.value_or(time); }
    /// Where a new real-time timer counts from.
    double realTimerOrigin() const { return servingRealDue.value_or(unscaledTime); }
};

}  // namespace leap
