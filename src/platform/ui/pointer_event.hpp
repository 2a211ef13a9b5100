#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// What a control learns about a pointer when the event system calls it.
struct PointerEvent {
    int pointerId = 0;
    /// Window pixels, origin top-left, y down.
    Vec2 screenPosition;
    Vec2 pressScreenPosition;
    /// The same place in the canvas space of the control's canvas (y up).
    Vec2 position;
    /// Movement since the pointer's previous event, in canvas units (y up).
    Vec2 delta;
};

}  // namespace leap
