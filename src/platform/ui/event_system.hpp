#pragma once

#include <array>

#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/world_system.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/clickability.hpp"
#include "platform/ui/pointer_event.hpp"
#include "platform/ui/swipe_event.hpp"
#include "platform/ui/ui_event.hpp"

namespace leap {

class Component;
class DragHandler;
class GameObject;
class Graphic;
class Selectable;

/// Turns the frame's pointers into UI events, right after `Input` gathers them and before
/// any component hook. A press goes to the topmost raycast target under the pointer (the
/// last one drawn: later canvases by sorting order, later siblings, children over their
/// parents) and from there to the nearest enabled selectable at or above it; its release
/// clicks that control if the pointer is still over it. A drag goes to the nearest
/// slider or scroll view at or above the pressed element; once a scroll view takes a drag
/// the press is released without a click. Every press-release with enough horizontal
/// travel is also reported as a swipe. Tests and scripted players tap controls with
/// `tapObject`, which goes through Input and this same path.
class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world);

    void beginFrame() override;

    /// True when pointer 0 (the mouse or first finger) is over a raycast target now.
    bool isPointerOverGameObject();
    /// The same for a pointer id; false for a pointer that is not down (or, for 0,
    /// hovering) this frame.
    bool isPointerOverGameObject(int pointerId);
    /// The topmost raycast target at a window position, or null.
    Graphic* raycast(Vec2 windowPosition);

    /// Horizontal travel, in window pixels, a release must exceed to count as a swipe.
    float swipeThreshold() const { return swipeThreshold_; }
    void setSwipeThreshold(float pixels) { swipeThreshold_ = pixels; }
    /// Travel, in window pixels, before a scroll view takes a drag.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
    /// Run on every swipe, after the release's click.
    UiEvent<const SwipeEvent&>& onSwipe() { return onSwipe_; }

    /// Whether a tap at the object's centre would click its control, and if not, why.
    Clickability clickability(const GameObject& object);
    /// Taps the object's centre with pointer 0: press on the next frame, release on the
    /// one after, as a finger would. Only when it is clickable; otherwise logs why and
    /// returns false without tapping anything.
    bool tapObject(const GameObject& object);
    /// Taps a window position with pointer 0 (press next frame, release the one after).
    /// False, logged, while pointer 0 is held.
    bool tapScreen(Vec2 windowPosition);

private:
    struct PointerState {
        bool active = false;
        int pointerId = 0;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<Selectable> press;
        bool clickEligible = false;
        Ref<Component> dragOwner;
        DragHandler* drag = nullptr;
        bool dragging = false;
    };

    PointerState* stateFor(int pointerId);
    void pointerBegan(const Touch& touch);
    void pointerMoved(PointerState& state, Vec2 position);
    void pointerEnded(PointerState& state, Vec2 position, bool canceled);
    void wheel(Vec2 notches);
    /// The event for `target`, in the canvas space of its canvas.
    PointerEvent eventFor(const PointerState& state, Vec2 position, Vec2 screenDelta,
                          const Component& target) const;

    Input& input_;
    std::array<PointerState, Input::kMaxTouches> pointers_{};
    float swipeThreshold_ = 75.0f;
    float dragThreshold_ = 10.0f;
    UiEvent<const SwipeEvent&> onSwipe_;
};

}  // namespace leap
