#pragma once

#include "platform/render/pixel_box.hpp"
#include "platform/render/rgba8.hpp"

namespace leap {

/// A borrowed RGBA8 framebuffer and the box drawing is limited to (inside the buffer). The
/// buffer may hold only part of a larger picture: its first pixel is (left, top).
struct PixelCanvas {
    Rgba8* pixels = nullptr;
    int width = 0;
    PixelBox clip;
    int left = 0;
    int top = 0;

    Rgba8* at(int x, int y) const {
        return pixels + static_cast<long>(y - top) * width + (x - left);
    }
};

}  // namespace leap
