#pragma once

// The global time scales the game sets.
namespace leap {

/// While a run plays and after the loading screen: game-time waits and delayed calls run
/// twice as fast as the wall clock.
inline constexpr float kRunTimeScale = 2.0f;
/// While the pause screen is up: game-time waits and delayed calls stop.
inline constexpr float kPausedTimeScale = 0.0f;

}  // namespace leap
