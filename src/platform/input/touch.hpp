#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse, as finger 0) as seen during the current frame. Positions are
/// window pixels, origin at the top-left corner, y down.
struct Touch {
    /// The pointer id the driver gave the finger; the mouse is 0.
    int fingerId = 0;
    Vec2 position;
    /// Movement since the previous frame, in window pixels.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace leap
