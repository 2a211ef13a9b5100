/*
 * Holds an on/off state, shows it by enabling or disabling the mark graphic, and flips it on a
 * click, reporting only real changes.
 */
#include "platform/ui/toggle.hpp"

#include "platform/ui/graphic.hpp"

namespace leap {

void Toggle::awake() {
    // The graphic's own enabled flag may not match the initial state, so it is brought in line
    // here.
    showState();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    setIsOnWithoutNotify(on);
    onValueChanged_.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showState();
}

void Toggle::showState() {
    if (Graphic* mark = graphic_.get()) {
        mark->setEnabled(isOn_);
    }
}

void Toggle::pointerClick(const PointerEvent& /*event*/) {
    if (isInteractable()) {
        setIsOn(!isOn_);
    }
}

}  // namespace leap
