#pragma once

#include "platform/render/color.hpp"

namespace leap {

/// Horizontal placement of each line inside the text's box.
enum class TextAlign { Left, Center, Right };

/// How a text is rasterized.
struct TextStyle {
    /// Font size in pixels (the em height).
    int pixelSize = 32;
    Color color = Color::white();
    TextAlign align = TextAlign::Left;
    /// Box width in pixels that lines wrap at; 0 does not wrap and fits the box to the
    /// widest line.
    int wrapWidth = 0;
};

}  // namespace leap
