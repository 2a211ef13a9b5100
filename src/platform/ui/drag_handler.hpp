#pragma once

#include "platform/ui/pointer_event.hpp"

namespace leap {

/// A control that follows a dragging pointer (a slider, a scroll view). The event system
/// gives a pointer's drag to the nearest drag handler at or above the element it pressed.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// False starts the drag on the first movement, true only past the event system's
    /// drag threshold (so a tap with a trembling finger still clicks).
    virtual bool usesDragThreshold() const { return true; }
    virtual void beginDrag(const PointerEvent& /*event*/) {}
    virtual void drag(const PointerEvent& event) = 0;
    virtual void endDrag(const PointerEvent& /*event*/) {}
};

}  // namespace leap
