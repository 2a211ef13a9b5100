#pragma once

#include "platform/render/draw_command.hpp"
#include "platform/render/pixel_canvas.hpp"
#include "platform/render/texture_filter.hpp"

namespace leap {

/// Draws one quad into the canvas: every pixel whose centre falls in the (filled part of
/// the) quad, clipped, alpha-blended over what is there.
void rasterizeQuad(const PixelCanvas& canvas, const QuadCommand& quad, TextureFilter filter);

}  // namespace leap
