#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// The way a finger travelled: Right when the release is right of the press.
enum class SwipeDirection { Left, Right };

/// A press and release whose horizontal travel exceeded the event system's threshold.
struct SwipeEvent {
    int pointerId = 0;
    /// Window pixels, origin top-left, y down.
    Vec2 pressPosition;
    Vec2 releasePosition;
    /// Release x minus press x, in window pixels.
    float dx = 0.0f;
    SwipeDirection direction = SwipeDirection::Right;
};

}  // namespace leap
