#pragma once

#include <cstdint>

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
};

}  // namespace leap
