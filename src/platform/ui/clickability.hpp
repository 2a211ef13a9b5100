#pragma once

namespace leap {

/// Whether a finger tapping the centre of an object would click it, and if not, why.
enum class Clickability {
    Clickable,
    /// The object (or its canvas) is inactive, destroyed, or not on a canvas.
    Inactive,
    /// It has no enabled selectable control (button, toggle, slider).
    NoControl,
    NotInteractable,
    /// Its centre is outside the window.
    OffScreen,
    /// A tap at its centre reaches another control, or no raycast target at all.
    Blocked,
};

/// A short description for logs ("not interactable").
constexpr const char* clickabilityText(Clickability value) {
    switch (value) {
        case Clickability::Clickable:
            return "clickable";
        case Clickability::Inactive:
            return "inactive or not on an active canvas";
        case Clickability::NoControl:
            return "no enabled control";
        case Clickability::NotInteractable:
            return "not interactable";
        case Clickability::OffScreen:
            return "centre outside the window";
        case Clickability::Blocked:
            return "another element takes a tap at its centre";
    }
    return "unknown";
}

}  // namespace leap
