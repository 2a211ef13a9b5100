/*
 * Turns pointer and setter calls into a tint on the target graphic and into press and release
 * events. State is stored first and refreshTint then works out the colour from scratch, so no
 * caller picks a colour itself. A press that pointerDown accepts is ended once by release, reached
 * from pointerUp or from onDisable.
 */
#include "platform/ui/selectable.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace leap {

void Selectable::start() {
    refreshTint();
}

void Selectable::onEnable() {
    refreshTint();
}

void Selectable::onDisable() {
    release();
}

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    refreshTint();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* set = targetGraphic_.get()) {
        return set;
    }
    return getComponent<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    refreshTint();
}

void Selectable::setColors(ColorBlock colors) {
    colors_ = colors;
    refreshTint();
}

void Selectable::setTransition(Transition transition) {
    transition_ = transition;
    refreshTint();
}

void Selectable::pointerDown(const PointerEvent& /*event*/) {
    if (!isInteractable()) {
        return;
    }
    pointerDown_ = true;
    pointerInside_ = true;
    refreshTint();
    onPointerDown_.invoke();
}

void Selectable::pointerUp(const PointerEvent& /*event*/) {
    release();
}

void Selectable::release() {
    if (!pointerDown_) {
        return;
    }
    // Both flags are cleared before the listeners run, so they see isHeld() false, and a listener
    // that disables the control finds nothing left to release.
    pointerDown_ = false;
    pointerInside_ = false;
    refreshTint();
    onPointerUp_.invoke();
}

void Selectable::setPointerInside(bool inside) {
    if (pointerInside_ != inside) {
        pointerInside_ = inside;
        refreshTint();
    }
}

void Selectable::refreshTint() {
    Graphic* graphic = targetGraphic();
    // When the target has changed, the graphic tinted last goes back to white, or it would keep a
    // stale state colour.
    if (Graphic* previous = tinted_.get(); previous != nullptr && previous != graphic) {
        previous->setStateTint(Color::white());
    }
    tinted_ = graphic;
    if (graphic == nullptr) {
        return;
    }
    if (transition_ == Transition::None) {
        graphic->setStateTint(Color::white());
    } else if (!interactable_) {
        graphic->setStateTint(colors_.disabledColor);
    } else if (isPressed()) {
        graphic->setStateTint(colors_.pressedColor);
    } else {
        graphic->setStateTint(colors_.normalColor);
    }
}

}  // namespace leap
