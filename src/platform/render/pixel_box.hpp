#pragma once

#include <algorithm>
#include <cmath>

#include "platform/render/rect.hpp"

namespace leap {

/// A half-open box of whole pixels [x0, x1) x [y0, y1). A pixel belongs to a rectangle
/// when its centre does, the same rule the quads follow.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    static PixelBox fromRect(const Rect& r) {
        auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
        return {edge(r.x), edge(r.y), edge(r.right()), edge(r.bottom())};
    }

    bool empty() const { return x1 <= x0 || y1 <= y0; }

    PixelBox intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

}  // namespace leap
