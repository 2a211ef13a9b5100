#pragma once

#include <span>

#include "platform/engine/math.hpp"
#include "platform/render/color.hpp"
#include "platform/render/pixel_canvas.hpp"

namespace leap {

/// Draws an antialiased line of `width` pixels with round joins and ends through `points`,
/// clipped. Joints are not blended twice, so translucent lines stay even.
void rasterizePolyline(const PixelCanvas& canvas, std::span<const Vec2> points, float width,
                       Color color);

}  // namespace leap
