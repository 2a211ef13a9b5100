#pragma once

namespace leap {

/// Insets from each edge of a rect, in canvas units (a layout group's padding).
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

}  // namespace leap
