#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// An axis-aligned rectangle in UI space: `x`, `y` is the minimum corner (bottom-left, as
/// y grows upwards), then the size. Also used for texture coordinates (0..1, v up).
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included, so a point on the border of two touching rects is in both.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }

    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace leap
