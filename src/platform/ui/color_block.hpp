#pragma once

#include "platform/render/color.hpp"

namespace leap {

/// The tints a selectable control gives its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace leap
