#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.hpp"

namespace leap {

/// Largest side, in pixels, an SVG is rasterized at.
inline constexpr int kMaxSvgPixels = 8192;

/// Rasterizes an SVG file to RGBA8 at width x height pixels, fitting the drawing inside
/// (aspect kept, centred). A zero side follows the drawing's aspect; both zero gives its
/// intrinsic pixel size. Logs "art: ..." and returns null when the file is missing,
/// invalid, or the size is out of range.
std::shared_ptr<const Texture> loadSvg(const std::string& path, int width = 0, int height = 0);

}  // namespace leap
