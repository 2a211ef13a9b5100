#pragma once

#include "platform/engine/world_system.hpp"
#include "platform/ui/canvas_renderer.hpp"

namespace leap {

/// The system that draws a world's canvases: it owns the canvas renderer and keeps it on
/// the render system's layers for its whole life. Add it after the `RenderSystem`.
class CanvasLayer final : public WorldSystem {
public:
    explicit CanvasLayer(World& world);
    ~CanvasLayer() override;

    CanvasRenderer& renderer() { return renderer_; }

private:
    CanvasRenderer renderer_;
};

}  // namespace leap
