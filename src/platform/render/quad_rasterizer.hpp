#pragma once

#include "platform/render/draw_command.hpp"
#include "platform/render/pixel_canvas.hpp"
#include "platform/render/texture_filter.hpp"

namespace leap {

/// The pixels whose centres lie inside an axis-aligned quad (its first `uMax` of the width):
/// the same rule for every quad, so quads that share an edge cover each pixel along it
/// exactly once. Not clipped to any target.
PixelBox coveredPixels(const Affine& transform, float uMax = 1.0f);

/// Draws one quad into the canvas: every pixel whose centre falls in the (filled part of
/// the) quad, clipped, alpha-blended over what is there.
void rasterizeQuad(const PixelCanvas& canvas, const QuadCommand& quad, TextureFilter filter);

}  // namespace leap
