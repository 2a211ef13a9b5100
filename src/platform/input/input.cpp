/*
 * Turns driver events into one fixed state of touches and keys per frame. The press, move, release
 * and cancel calls only append to queue_; beginFrame ages the last frame's state, then hands each
 * event to apply, which uses it up or leaves it for the next frame. The query methods read the
 * result without changing it, so their answers hold until the next beginFrame.
 */
#include "platform/input/input.hpp"

#include <string>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

bool finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

// Both buffers get room because beginFrame swaps them; more than 64 events in a frame just make
// them grow.
Input::Input(World& world) : WorldSystem(world) {
    queue_.reserve(64);
    deferred_.reserve(64);
}

void Input::beginFrame() {
    // Must come before the events are applied: a touch still in Began counts as closed, so its
    // moves and release would be put off again.
    dropFinishedTouches();
    keyDown_.fill(false);
    keyUp_.fill(false);
    keyClosed_.fill(false);
    scrollDelta_ = pendingScroll_;
    pendingScroll_ = {};
    typed_.swap(pendingText_);
    pendingText_.clear();

    // Events that must wait keep their order. Press, release, press fed together for pointer 0
    // give Began in this frame, Ended in the next and Began in the third.
    deferred_.clear();
    for (const Event& event : queue_) {
        if (!apply(event)) {
            deferred_.push_back(event);
        }
    }
    queue_.swap(deferred_);
    deferred_.clear();
}

// Compacts the array in place: kept never passes i, so no unread touch is overwritten and the
// order stays. Ended, Moved, Began becomes two Stationary touches.
void Input::dropFinishedTouches() {
    int kept = 0;
    for (int i = 0; i < touchCount_; ++i) {
        Touch& touch = touches_[static_cast<std::size_t>(i)];
        if (finished(touch.phase)) {
            continue;
        }
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touches_[static_cast<std::size_t>(kept++)] = touch;
    }
    touchCount_ = kept;
}

bool Input::apply(const Event& event) {
    switch (event.kind) {
        case EventKind::KeyPress:
        case EventKind::KeyRelease: {
            const std::size_t k = index(event.key);
            if (keyClosed_[k]) {
                return false;
            }
            const bool press = event.kind == EventKind::KeyPress;
            // A repeat is used up without closing the key, so a release behind it in the queue
            // still applies in this frame.
            if (press && keyHeld_[k]) {
                return true;  // key repeat
            }
            keyHeld_[k] = press;
            (press ? keyDown_ : keyUp_)[k] = true;
            keyClosed_[k] = true;
            return true;
        }
        default:
            if (pointerClosed(event.pointerId)) {
                return false;
            }
            applyPointer(event);
            return true;
    }
}

void Input::applyPointer(const Event& event) {
    Touch* touch = touchWithId(event.pointerId);
    // Runs before the early returns below, so hovering moves and ignored presses update the mouse
    // too. A cancel is left out because it carries no real position.
    if (event.pointerId == 0 && event.kind != EventKind::PointerCancel) {
        mousePosition_ = event.position;
        mouseSeen_ = true;
    }
    switch (event.kind) {
        case EventKind::PointerPress:
            if (touch != nullptr) {
                logWarning("input: pointer " + std::to_string(event.pointerId) +
                           " pressed while already down; ignored");
                return;
            }
            // A pointer turned away here has no touch, so its later moves count as hovering and
            // its release is logged and ignored.
            if (touchCount_ == kMaxTouches) {
                logWarning("input: more than " + std::to_string(kMaxTouches) +
                           " touches at once; pointer " + std::to_string(event.pointerId) +
                           " ignored");
                return;
            }
            touches_[touchCountSize()] = {event.pointerId, event.position, {}, TouchPhase::Began};
            ++touchCount_;
            return;
        case EventKind::PointerMove:
            if (touch == nullptr) {
                return;  // hovering
            }
            // Several moves in one frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != Vec2{}) {
                touch->phase = TouchPhase::Moved;
            }
            return;
        case EventKind::PointerRelease:
            if (touch == nullptr) {
                logWarning("input: pointer " + std::to_string(event.pointerId) +
                           " released while not down; ignored");
                return;
            }
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            return;
        case EventKind::PointerCancel:
            if (touch != nullptr) {
                touch->phase = TouchPhase::Canceled;
            }
            return;
        default:
            return;
    }
}

// Finished touches are dropped before events are applied, so Began, Ended or Canceled here was set
// in this frame. A pointer without a touch is open, which lets presses and hovering through.
bool Input::pointerClosed(int pointerId) {
    const Touch* touch = touchWithId(pointerId);
    return touch != nullptr && touch->phase != TouchPhase::Stationary &&
           touch->phase != TouchPhase::Moved;
}

// At most one touch has a given id, since a press for a pointer that is already down is refused.
Touch* Input::touchWithId(int pointerId) {
    for (int i = 0; i < touchCount_; ++i) {
        if (touches_[static_cast<std::size_t>(i)].fingerId == pointerId) {
            return &touches_[static_cast<std::size_t>(i)];
        }
    }
    return nullptr;
}

const Touch* Input::findTouch(int pointerId) const {
    for (const Touch& touch : touches()) {
        if (touch.fingerId == pointerId) {
            return &touch;
        }
    }
    return nullptr;
}

Touch Input::getTouch(int index) const {
    if (index < 0 || index >= touchCount_) {
        logWarning("input: getTouch(" + std::to_string(index) + ") with " +
                   std::to_string(touchCount_) + " touches; check touchCount() first");
        return {};
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::getMouseButtonDown(int button) const {
    const Touch* touch = button == 0 ? findTouch(0) : nullptr;
    return touch != nullptr && touch->phase == TouchPhase::Began;
}

// True from the Began frame on, so it overlaps getMouseButtonDown there, and false in the frame
// the touch ends.
bool Input::getMouseButton(int button) const {
    const Touch* touch = button == 0 ? findTouch(0) : nullptr;
    return touch != nullptr && !finished(touch->phase);
}

// A canceled touch counts as up too; read the phase to tell it from a real release.
bool Input::getMouseButtonUp(int button) const {
    const Touch* touch = button == 0 ? findTouch(0) : nullptr;
    return touch != nullptr && finished(touch->phase);
}

std::optional<Vec2> Input::pointerPosition(int pointerId) const {
    if (const Touch* touch = findTouch(pointerId)) {
        return touch->position;
    }
    // With no touch, the last known mouse position answers, but only once an event has set it.
    if (pointerId == 0 && mouseSeen_) {
        return mousePosition_;
    }
    return std::nullopt;
}

void Input::setScreenSize(int width, int height) {
    // One bad side rejects both, so width and height always change together.
    if (width <= 0 || height <= 0) {
        logWarning("input: screen size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not positive; kept " + std::to_string(screenWidth_) + "x" +
                   std::to_string(screenHeight_));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

void Input::pressPointer(int pointerId, Vec2 windowPosition) {
    // The key is only filler: apply reads it for key events alone.
    queue_.push_back({EventKind::PointerPress, pointerId, windowPosition, Key::Escape});
}

void Input::movePointer(int pointerId, Vec2 windowPosition) {
    queue_.push_back({EventKind::PointerMove, pointerId, windowPosition, Key::Escape});
}

void Input::releasePointer(int pointerId, Vec2 windowPosition) {
    queue_.push_back({EventKind::PointerRelease, pointerId, windowPosition, Key::Escape});
}

void Input::cancelPointer(int pointerId) {
    queue_.push_back({EventKind::PointerCancel, pointerId, {}, Key::Escape});
}

void Input::pressKey(Key key) {
    queue_.push_back({EventKind::KeyPress, 0, {}, key});
}

void Input::releaseKey(Key key) {
    queue_.push_back({EventKind::KeyRelease, 0, {}, key});
}

}  // namespace leap
