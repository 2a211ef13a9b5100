#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.hpp"

namespace leap {

/// Largest side, in pixels, an SVG is rasterized at.
inline constexpr int kMaxSvgPixels = 8192;

/// How a drawing is placed in a box of another shape.
enum class SvgFit {
    /// Inside, aspect kept, centred. A box whose shape differs from the drawing's only by
    /// the rounding of its sides to whole pixels is filled edge to edge.
    Contain,
    /// Stretched over the whole box.
    Stretch,
};

/// Rasterizes an SVG file to RGBA8 at width x height pixels, placed by `fit`. A zero side
/// follows the drawing's aspect; both zero gives its intrinsic pixel size. Logs "art: ..."
/// and returns null when the file is missing, invalid, or the size is out of range.
std::shared_ptr<const Texture> loadSvg(const std::string& path, int width = 0, int height = 0,
                                       SvgFit fit = SvgFit::Contain);

/// Draws a few letters of SVG text and throws them away, so the font machinery under the
/// SVG renderer has loaded its configuration and caches before the first real picture with
/// text: worth calling on a spare thread while a window opens. Safe beside other drawing.
void warmUpSvgText();

}  // namespace leap
