#pragma once

#include "platform/render/draw_list.hpp"

namespace leap {

/// Something drawn on top of the world each frame (the user interface). Layers draw in the
/// order they were added, after the world's sprites and lines.
class RenderLayer {
public:
    virtual ~RenderLayer() = default;
    /// Appends this layer's drawing for a target of `width` × `height` pixels.
    virtual void draw(DrawList& list, float width, float height) = 0;
};

}  // namespace leap
