#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/render/rgba8.hpp"
#include "platform/render/texture.hpp"

namespace leap {

/// Reads a PNG file of any colour type as RGBA8. Logs "art: ..." and returns null when the
/// file is missing or not a readable PNG.
std::shared_ptr<const Texture> loadPng(const std::string& path);

/// Writes width * height RGBA8 pixels (straight alpha) as a PNG file. Logs "render: ..."
/// and returns false when the file cannot be written.
bool savePng(const std::string& path, int width, int height, std::span<const Rgba8> pixels);

}  // namespace leap
