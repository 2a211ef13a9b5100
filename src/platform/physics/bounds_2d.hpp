#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// An axis-aligned box in world units (metres).
struct Bounds2D {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr Vec2 size() const { return max - min; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace leap
