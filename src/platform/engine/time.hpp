#pragma once

#include <cstdint>
#include <optional>

namespace leap {

/// The time bookkeeping a world keeps; read it through the world's `Time`.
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

/// Frame timing of one world, reached as `world.time()` (from a component, `time()`).
/// Game time is real time times the time scale.
class Time final {
public:
    /// Game seconds of a physics step.
    static constexpr float kFixedStepSeconds = 0.02f;
    /// Longest real frame time counted, in seconds; a longer stall is cut to this.
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

    /// A view of `state`, which must outlive it.
    explicit Time(TimeState& state) : state_(state) {}
    Time(const Time&) = delete;
    Time& operator=(const Time&) = delete;

    float timeScale() const { return state_.timeScale; }
    /// Sets the world's time scale (0 freezes game time; negative values are refused).
    void setTimeScale(float scale);
    /// Game seconds of this frame; inside `fixedUpdate`, the physics step length.
    float deltaTime() const { return state_.inFixedStep ? kFixedStepSeconds : state_.deltaTime; }
    /// Real seconds of this frame (capped like `deltaTime`).
    float unscaledDeltaTime() const { return state_.unscaledDeltaTime; }
    float fixedDeltaTime() const { return kFixedStepSeconds; }
    /// Game seconds since the world started.
    double time() const { return state_.time; }
    /// Real seconds since the world started.
    double unscaledTime() const { return state_.unscaledTime; }
    std::uint64_t frameCount() const { return state_.frameCount; }

private:
    TimeState& state_;
};

}  // namespace leap
