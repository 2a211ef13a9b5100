#pragma once

#include "platform/render/pixel_box.hpp"
#include "platform/render/rgba8.hpp"

namespace leap {

/// A borrowed RGBA8 framebuffer and the box drawing is limited to (inside the buffer).
struct PixelCanvas {
    Rgba8* pixels = nullptr;
    int width = 0;
    PixelBox clip;

    Rgba8* row(int y) const { return pixels + static_cast<long>(y) * width; }
};

}  // namespace leap
