#pragma once

#include <optional>

#include "platform/engine/math.hpp"
#include "platform/render/rect.hpp"

namespace leap {

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
/// Draw commands use one that maps the unit square (0,0)-(1,1) onto the target, so the
/// square's corner (0,0) is the top-left of the image, u to the right, v down.
struct Affine {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine translation(Vec2 offset);
    static Affine scale(Vec2 factors);
    /// Turns by `degrees`; positive is clockwise on a y-down target.
    static Affine rotation(float degrees);
    /// The unit square onto an axis-aligned rectangle.
    static Affine fromRect(const Rect& rect);
    /// The unit square onto a box of `size` pixels centred on `centre`, turned by
    /// `degrees` (clockwise on a y-down target) about its centre.
    static Affine box(Vec2 centre, Vec2 size, float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The inverse, or nothing when the transform collapses area to (nearly) zero.
    std::optional<Affine> inverse() const;
    /// True when the transform keeps the axes (no rotation or shear).
    bool axisAligned() const { return b == 0.0f && c == 0.0f; }

    /// `l * r` applies r first, then l.
    friend Affine operator*(const Affine& l, const Affine& r);
};

}  // namespace leap
