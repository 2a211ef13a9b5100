/*
 * Routes the frame's touches and wheel movement to UI controls as press, drag, click, scroll and
 * swipe calls. `beginFrame` updates the canvas layouts, then hands each touch by its phase to
 * `pointerBegan`, `pointerMoved` or `pointerEnded`, which share one `PointerState` slot per held
 * pointer. The press picks its controls with a hit test and a climb through the parents; later
 * phases keep to those stored controls and test again only to learn whether the pointer is still
 * over the pressed one. The tap methods feed `Input`, so a scripted tap comes back through
 * `beginFrame`.
 */
#include "platform/ui/event_system.hpp"

#include <cmath>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/canvas_visitor.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

// Finds the last raycast target drawn under a canvas point, honouring clip masks.
class HitVisitor final : public CanvasVisitor {
public:
    explicit HitVisitor(Vec2 point) : point_(point) {}

    void visitImage(Image& image) override { consider(image); }
    void visitRawImage(RawImage& image) override { consider(image); }
    void visitText(Text& text) override { consider(text); }
    // Counts only the masks that miss the point, so nested masks need no stack of rectangles.
    // `endClip` repeats the same test to undo exactly what this did, which holds only while the
    // mask does not move during the walk.
    void beginClip(RectMask2D& mask) override {
        if (!mask.rectTransform()->containsWorldPoint(point_)) {
            ++clippedDepth_;
        }
    }
    void endClip(RectMask2D& mask) override {
        if (!mask.rectTransform()->containsWorldPoint(point_)) {
            --clippedDepth_;
        }
    }

    Graphic* hit() const { return hit_; }

private:
    void consider(Graphic& graphic) {
        if (clippedDepth_ == 0 && graphic.raycastTarget() &&
            graphic.rectTransform()->containsWorldPoint(point_)) {
            // Overwrites an earlier hit on purpose: the walk runs in draw order, so the last match
            // is the one on top.
            hit_ = &graphic;
        }
    }

    Vec2 point_;
    int clippedDepth_ = 0;
    Graphic* hit_ = nullptr;
};

// Looks for the canvas on the topmost ancestor alone; a canvas further down the hierarchy is not
// considered. Null when the root has none.
Canvas* rootCanvas(const GameObject& object) {
    const Transform* root = &object.transform();
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return root->gameObject().getComponent<Canvas>();
}

// The component of type T at or above the hit element that takes its events.
template <class T>
T* handlerAbove(const Graphic* hit) {
    // A null hit skips the loop and gives null, so callers can pass a `raycast` result straight
    // in.
    for (const Transform* node = hit != nullptr ? &hit->transform() : nullptr; node != nullptr;
         node = node->parent()) {
        for (const auto& component : node->gameObject().components()) {
            // The cast is dynamic because T may be an interface such as `DragHandler`, which is
            // not a `Component`. A disabled handler does not stop the search, which goes on to the
            // next component and then to the parent.
            if (auto* handler = dynamic_cast<T*>(component.get());
                handler != nullptr && component->isActiveAndEnabled()) {
                return handler;
            }
        }
    }
    return nullptr;
}

Selectable* enabledSelectable(const GameObject& object) {
    for (Selectable* selectable : object.getComponents<Selectable>()) {
        if (selectable->enabled()) {
            return selectable;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) : WorldSystem(world), input_(world.system<Input>()) {}

Graphic* EventSystem::raycast(Vec2 windowPosition) {
    Graphic* top = nullptr;
    for (Canvas* canvas : world().system<CanvasRegistry>().canvases()) {
        HitVisitor visitor(canvas->screenToCanvas(windowPosition));
        canvas->walk(visitor);
        // A canvas without a hit must leave `top` alone, or an empty canvas in front would hide
        // the hit found behind it.
        if (visitor.hit() != nullptr) {
            top = visitor.hit();
        }
    }
    return top;
}

bool EventSystem::isPointerOverGameObject() {
    return isPointerOverGameObject(0);
}

bool EventSystem::isPointerOverGameObject(int pointerId) {
    const std::optional<Vec2> position = input_.pointerPosition(pointerId);
    return position.has_value() && raycast(*position) != nullptr;
}

void EventSystem::beginFrame() {
    // Layout comes before the touches because the hit tests below depend on where the rects are
    // now.
    for (Canvas* canvas : world().system<CanvasRegistry>().canvases()) {
        canvas->updateLayout();
    }
    for (const Touch& touch : input_.touches()) {
        if (touch.phase == TouchPhase::Began) {
            pointerBegan(touch);
            continue;
        }
        PointerState* state = stateFor(touch.fingerId);
        // A pointer that got no slot when it began is ignored for the rest of its life.
        if (state == nullptr) {
            continue;
        }
        switch (touch.phase) {
            case TouchPhase::Moved:
                pointerMoved(*state, touch.position);
                break;
            case TouchPhase::Ended:
                pointerEnded(*state, touch.position, false);
                break;
            case TouchPhase::Canceled:
                pointerEnded(*state, touch.position, true);
                break;
            default:
                break;
        }
    }
    if (input_.mouseScrollDelta() != Vec2{}) {
        wheel(input_.mouseScrollDelta());
    }
}

EventSystem::PointerState* EventSystem::stateFor(int pointerId) {
    for (PointerState& state : pointers_) {
        // The `active` test matters for pointer 0: a cleared slot also holds id 0 and would match.
        if (state.active && state.pointerId == pointerId) {
            return &state;
        }
    }
    return nullptr;
}

PointerEvent EventSystem::eventFor(const PointerState& state, Vec2 position, Vec2 screenDelta,
                                   const Component& target) const {
    PointerEvent event;
    event.pointerId = state.pointerId;
    event.screenPosition = position;
    event.pressScreenPosition = state.pressPosition;
    if (const Canvas* canvas = rootCanvas(target.gameObject())) {
        const float scale = canvas->scaleFactor();
        event.position = canvas->screenToCanvas(position);
        // Window y runs down and canvas y up, hence the sign. At a scale factor of 2, a move of
        // (10, 6) pixels becomes (5, -3) canvas units.
        event.delta = {screenDelta.x / scale, -screenDelta.y / scale};
    }
    return event;
}

void EventSystem::pointerBegan(const Touch& touch) {
    PointerState* state = stateFor(touch.fingerId);
    if (state == nullptr) {
        for (PointerState& free : pointers_) {
            if (!free.active) {
                state = &free;
                break;
            }
        }
    }
    // With all slots taken, the new pointer is dropped without an event.
    if (state == nullptr) {
        return;
    }
    Graphic* hit = raycast(touch.position);
    *state = {};
    state->active = true;
    state->pointerId = touch.fingerId;
    state->pressPosition = touch.position;
    state->lastPosition = touch.position;
    if (DragHandler* drag = handlerAbove<DragHandler>(hit)) {
        state->drag = drag;
        // The same object as `drag`, seen as a `Component` so that a `Ref` can hold it. `drag` is
        // a bare pointer, so check `dragOwner` before using it.
        state->dragOwner = dynamic_cast<Component*>(drag);
    }
    if (Selectable* press = handlerAbove<Selectable>(hit)) {
        state->press = press;
        state->clickEligible = true;
        press->pointerDown(eventFor(*state, touch.position, {}, *press));
    }
}

void EventSystem::pointerMoved(PointerState& state, Vec2 position) {
    const Vec2 screenDelta = position - state.lastPosition;
    if (screenDelta == Vec2{}) {
        return;
    }
    state.lastPosition = position;
    Component* dragOwner = state.dragOwner.get();
    // Travel is measured from the press, not from the last event, so a slow drag adds up: with the
    // default threshold of 10, steps of 4 pixels start the drag at the third, at 12.
    if (dragOwner != nullptr && !state.dragging &&
        (!state.drag->usesDragThreshold() ||
         (position - state.pressPosition).length() >= dragThreshold_)) {
        state.dragging = true;
        Selectable* press = state.press.get();
        // A control that is both pressed and dragged, such as a slider, keeps its press.
        if (press != nullptr && static_cast<Component*>(press) != dragOwner) {
            // The drag belongs to the scroll view now; the pressed button lets go unclicked.
            state.press.reset();
            state.clickEligible = false;
            press->pointerUp(eventFor(state, position, screenDelta, *press));
        }
        state.drag->beginDrag(eventFor(state, position, screenDelta, *dragOwner));
    }
    // The movement that starts a drag also gets here, so `beginDrag` and the first `drag` carry
    // the same delta.
    if (state.dragging && dragOwner != nullptr) {
        state.drag->drag(eventFor(state, position, screenDelta, *dragOwner));
    }
    if (Selectable* press = state.press.get()) {
        // Compares the control above the hit, not the hit itself, so a pointer over a button's
        // child label still counts as inside.
        press->setPointerInside(handlerAbove<Selectable>(raycast(position)) == press);
    }
}

void EventSystem::pointerEnded(PointerState& state, Vec2 position, bool canceled) {
    // The release may lie somewhere new, so the last stretch is delivered as a move first; it can
    // still start a drag and thereby cancel the click. A canceled pointer skips this.
    if (!canceled) {
        pointerMoved(state, position);
    }
    if (Component* dragOwner = state.dragOwner.get(); dragOwner != nullptr && state.dragging) {
        state.drag->endDrag(eventFor(state, position, {}, *dragOwner));
    }
    if (Selectable* press = state.press.get()) {
        const PointerEvent event = eventFor(state, position, {}, *press);
        press->pointerUp(event);
        // `pointerUp` has already run, for canceled pointers too; the click needs a fresh hit test
        // at the release point.
        if (!canceled && state.clickEligible &&
            handlerAbove<Selectable>(raycast(position)) == press) {
            press->pointerClick(event);
        }
    }
    const float dx = position.x - state.pressPosition.x;
    const int pointerId = state.pointerId;
    const Vec2 pressPosition = state.pressPosition;
    // Clears the slot before the swipe listeners run, which is why the values they need are copied
    // out above.
    state = {};
    // Strictly more than the threshold: at the default 75, a travel of 75 is no swipe, while -80
    // is one to the left. Vertical travel is not looked at, and a drag or click does not rule a
    // swipe out.
    if (!canceled && std::abs(dx) > swipeThreshold_) {
        onSwipe_.invoke({pointerId, pressPosition, position, dx,
                         dx > 0.0f ? SwipeDirection::Right : SwipeDirection::Left});
    }
}

void EventSystem::wheel(Vec2 notches) {
    const std::optional<Vec2> position = input_.pointerPosition(0);
    if (!position.has_value()) {
        return;
    }
    if (ScrollRect* view = handlerAbove<ScrollRect>(raycast(*position))) {
        view->scroll(notches);
    }
}

Clickability EventSystem::clickability(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroying()) {
        return Clickability::Inactive;
    }
    const RectTransform* rect = object.getComponent<RectTransform>();
    Canvas* canvas = rootCanvas(object);
    if (rect == nullptr || canvas == nullptr || !canvas->isActiveAndEnabled()) {
        return Clickability::Inactive;
    }
    Selectable* control = enabledSelectable(object);
    if (control == nullptr) {
        return Clickability::NoControl;
    }
    if (!control->interactable()) {
        return Clickability::NotInteractable;
    }
    // May be called outside `beginFrame`, so the layout is refreshed before the centre is
    // computed.
    canvas->updateLayout();
    // The rect's centre is relative to the pivot: a 100 by 40 rect with its pivot at the
    // bottom-left has it at (50, 20). The transform takes it to canvas space, the canvas to window
    // pixels.
    const Vec2 centre =
        canvas->canvasToScreen(rect->transform().transformPoint(rect->rect().center()).xy());
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > static_cast<float>(input_.screenWidth()) ||
        centre.y > static_cast<float>(input_.screenHeight())) {
        return Clickability::OffScreen;
    }
    if (handlerAbove<Selectable>(raycast(centre)) != control) {
        return Clickability::Blocked;
    }
    return Clickability::Clickable;
}

bool EventSystem::tapObject(const GameObject& object) {
    const Clickability state = clickability(object);
    if (state != Clickability::Clickable) {
        logWarning("ui: cannot tap '" + object.path() + "': " + clickabilityText(state));
        return false;
    }
    const RectTransform* rect = object.getComponent<RectTransform>();
    // No null checks are needed, since a `Clickable` answer means both the rect and the root
    // canvas exist.
    const Vec2 centre = rootCanvas(object)->canvasToScreen(
        rect->transform().transformPoint(rect->rect().center()).xy());
    return tapScreen(centre);
}

bool EventSystem::tapScreen(Vec2 windowPosition) {
    if (input_.getMouseButton(0)) {
        logWarning("ui: cannot tap while pointer 0 is held; release it first");
        return false;
    }
    input_.pressPointer(0, windowPosition);
    input_.releasePointer(0, windowPosition);
    // True means the tap was handed to `Input`; the control has not been clicked yet.
    return true;
}

}  // namespace leap
