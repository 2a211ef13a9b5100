#pragma once

#include <algorithm>

namespace leap {

/// An axis-aligned rectangle: top-left corner and size, y down. Empty when either side
/// is not positive.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr bool empty() const { return w <= 0.0f || h <= 0.0f; }

    /// The overlap of both rectangles; empty (zero size) when they do not overlap.
    constexpr Rect intersect(const Rect& o) const {
        float left = std::max(x, o.x);
        float top = std::max(y, o.y);
        float w2 = std::min(right(), o.right()) - left;
        float h2 = std::min(bottom(), o.bottom()) - top;
        if (w2 <= 0.0f || h2 <= 0.0f) {
            return {left, top, 0.0f, 0.0f};
        }
        return {left, top, w2, h2};
    }

    friend constexpr bool operator==(const Rect& l, const Rect& r) = default;
};

}  // namespace leap
