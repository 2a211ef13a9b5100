#pragma once

namespace leap {

/// The curve a tween follows from its start (0) to its end (1).
enum class Ease {
    Linear,
    /// Starts slowly and speeds up (quadratic).
    EaseIn,
    /// Starts fast and slows down (quadratic).
    EaseOut,
    /// Slow at both ends (smoothstep).
    EaseInOut,
    /// Backs up a little past the start before moving off.
    EaseInBack,
    /// Overshoots the end a little and settles back onto it.
    EaseOutBack,
};

/// The eased fraction of `t` (0..1; values outside are clamped). The back curves leave
/// 0..1 in between, so a position tween overshoots; they still give exactly 0 and 1 at
/// the ends.
float evaluateEase(Ease ease, float t);

}  // namespace leap
