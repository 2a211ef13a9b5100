#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/color_block.hpp"
#include "platform/ui/pointer_event.hpp"
#include "platform/ui/ui_event.hpp"

namespace leap {

class Graphic;

/// How a selectable control shows its state.
enum class Transition { None, ColorTint };

/// Base of the controls a pointer presses: interactable or not, a pressed state shown by
/// tinting the target graphic, and press and release listeners (for hold buttons). The
/// event system calls the pointer hooks; game code and tests go through it.
class Selectable : public Component {
public:
    void start() override;
    void onEnable() override;
    /// A control hidden while held is released: its release listeners run.
    void onDisable() override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// Interactable, enabled and on an active object.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
    /// The graphic the control tints: the one set, else the graphic on its own object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    ColorBlock colors() const { return colors_; }
    void setColors(ColorBlock colors);
    Transition transition() const { return transition_; }
    void setTransition(Transition transition);
    /// Held by a pointer that is still over it.
    bool isPressed() const { return pointerDown_ && pointerInside_ && isInteractable(); }
    /// Held by a pointer, wherever it is now.
    bool isHeld() const { return pointerDown_; }

    /// Run when a pointer presses the interactable control, and when that pointer lets go
    /// (wherever it is then) or the control is hidden.
    UiEvent<>& onPointerDown() { return onPointerDown_; }
    UiEvent<>& onPointerUp() { return onPointerUp_; }

    /// Event-system hooks.
    virtual void pointerDown(const PointerEvent& event);
    virtual void pointerUp(const PointerEvent& event);
    /// A release over the control the same pointer pressed.
    virtual void pointerClick(const PointerEvent& /*event*/) {}
    void setPointerInside(bool inside);

protected:
    Selectable() = default;

private:
    void refreshTint();
    void release();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Ref<Graphic> tinted_;
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTint;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    UiEvent<> onPointerDown_;
    UiEvent<> onPointerUp_;
};

}  // namespace leap
