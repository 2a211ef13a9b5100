#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/world_system.hpp"
#include "platform/input/key.hpp"
#include "platform/input/touch.hpp"

namespace leap {

/// Touches, the mouse (which acts as touch 0), the wheel and keys, as the game sees them
/// during one frame. Drivers and tests feed events at any time with the `press...`,
/// `move...`, `release...` calls; they are queued and applied at the start of the next
/// frame, so every hook of that frame sees the same state. Each pointer and key changes
/// edge (press or release) at most once per frame: a press and release fed together
/// show as Began in one frame and Ended in the next, so a quick tap is never lost.
/// Positions are window pixels, origin at the top-left corner, y down; a canvas converts
/// them to canvas units.
class Input final : public WorldSystem {
public:
    /// Touches beyond this many at once are ignored (and logged).
    static constexpr int kMaxTouches = 10;

    explicit Input(World& world);

    /// Ends last frame's releases, applies the queued events and resets the edges.
    void beginFrame() override;

    /// Touches active this frame, including those that ended or were canceled in it, in
    /// the order they began.
    int touchCount() const { return touchCount_; }
    /// The touch at `index` (0 .. touchCount() - 1); a bad index is logged and gives a
    /// canceled touch.
    Touch getTouch(int index) const;
    std::span<const Touch> touches() const { return {touches_.data(), touchCountSize()}; }
    /// The touch with this pointer id this frame, if any.
    const Touch* findTouch(int pointerId) const;

    /// Mouse button state; only button 0 exists, and it is pointer 0.
    bool getMouseButtonDown(int button) const;
    bool getMouseButton(int button) const;
    bool getMouseButtonUp(int button) const;
    /// The last position of pointer 0, pressed or hovering (window pixels, y down).
    Vec2 mousePosition() const { return mousePosition_; }
    /// Wheel movement this frame, in notches; y > 0 when the wheel turns away from the user.
    Vec2 mouseScrollDelta() const { return scrollDelta_; }
    /// Where a pointer is this frame: its touch, or for pointer 0 the hovering mouse.
    std::optional<Vec2> pointerPosition(int pointerId) const;

    bool getKey(Key key) const { return keyHeld_[index(key)]; }
    bool getKeyDown(Key key) const { return keyDown_[index(key)]; }
    bool getKeyUp(Key key) const { return keyUp_[index(key)]; }

    /// The text typed on the keyboard since the last frame (UTF-8); empty in most frames.
    std::string_view typedText() const { return typed_; }
    /// Whether a text field is taking typed text; a driver shows the on-screen keyboard or
    /// its text input for as long as it is.
    bool textInputWanted() const { return textInputWanted_; }
    void setTextInputWanted(bool wanted) { textInputWanted_ = wanted; }

    /// The window the pointers are on, in pixels; 540x960 until a driver says otherwise.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Sizes must be positive; others are logged and ignored.
    void setScreenSize(int width, int height);

    /// Feed calls for drivers and tests; each takes effect at the next frame's start.
    void pressPointer(int pointerId, Vec2 windowPosition);
    void movePointer(int pointerId, Vec2 windowPosition);
    void releasePointer(int pointerId, Vec2 windowPosition);
    /// Ends a touch without a release (the system took it away): no click, no swipe.
    void cancelPointer(int pointerId);
    void scrollWheel(Vec2 notches) { pendingScroll_ += notches; }
    void pressKey(Key key);
    void releaseKey(Key key);
    /// Text the keyboard typed (UTF-8), as the next frame's `typedText`.
    void typeText(std::string_view text) { pendingText_ += text; }

private:
    enum class EventKind {
        PointerPress,
        PointerMove,
        PointerRelease,
        PointerCancel,
        KeyPress,
        KeyRelease
    };
    struct Event {
        EventKind kind = EventKind::PointerMove;
        int pointerId = 0;
        Vec2 position;
        Key key = Key::Escape;
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    std::size_t touchCountSize() const { return static_cast<std::size_t>(touchCount_); }
    Touch* touchWithId(int pointerId);
    /// True when the pointer already pressed or released this frame.
    bool pointerClosed(int pointerId);
    /// Applies one event; false when it must wait for the next frame.
    bool apply(const Event& event);
    void applyPointer(const Event& event);
    void dropFinishedTouches();

    std::array<Touch, kMaxTouches> touches_{};
    int touchCount_ = 0;
    std::array<bool, kKeyCount> keyHeld_{};
    std::array<bool, kKeyCount> keyDown_{};
    std::array<bool, kKeyCount> keyUp_{};
    std::array<bool, kKeyCount> keyClosed_{};
    std::vector<Event> queue_;
    std::vector<Event> deferred_;
    Vec2 mousePosition_;
    bool mouseSeen_ = false;
    Vec2 scrollDelta_;
    Vec2 pendingScroll_;
    std::string typed_;
    std::string pendingText_;
    bool textInputWanted_ = false;
    int screenWidth_ = 540;
    int screenHeight_ = 960;
};

}  // namespace leap
