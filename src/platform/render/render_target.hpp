#pragma once

#include "platform/render/color.hpp"
#include "platform/render/draw_list.hpp"

namespace leap {

/// Something a draw list can be drawn into: an offscreen framebuffer or a window.
/// Called once or a few times per frame, never per pixel.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    /// Size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Fills the whole target with `color`, ignoring clips.
    virtual void clear(Color color) = 0;
    /// Draws the commands in order, over what is there. Clips pushed and not popped by the
    /// list end with it.
    virtual void execute(const DrawList& list) = 0;
};

}  // namespace leap
