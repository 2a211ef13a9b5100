/*
 * Puts the canvas renderer on the render system's layers when built and takes it off when
 * destroyed, if that system still exists.
 */
#include "platform/ui/canvas_layer.hpp"

#include "platform/engine/world.hpp"
#include "platform/render/render_system.hpp"

namespace leap {

CanvasLayer::CanvasLayer(World& world) : WorldSystem(world), renderer_(world) {
    world.system<RenderSystem>().addLayer(renderer_);
}

CanvasLayer::~CanvasLayer() {
    if (RenderSystem* render = world().findSystem<RenderSystem>()) {
        render->removeLayer(renderer_);
    }
}

}  // namespace leap
