/*
 * Passes a pointer click to the listeners, only while interactable.
 */
#include "platform/ui/button.hpp"

namespace leap {

void Button::pointerClick(const PointerEvent& /*event*/) {
    if (isInteractable()) {
        onClick_.invoke();
    }
}

}  // namespace leap
