#include "scenes/game_systems.hpp"

#include "core/services.hpp"
#include "platform/app/application.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/engine/pose_interpolation.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/canvas_layer.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/event_system.hpp"
#include "scenes/art_library.hpp"

namespace leap {

void addGameSystems(World& world) {
    // Before the services, which tell it to save when the game is paused: it must outlive
    // them.
    world.addSystem<Application>();
    // Frame start: the ad network and the purchase store catch up with real time before
    // this frame's input can show an ad or ask for a purchase.
    world.addSystem<Services>();
    // Frame start: the input of the frame is gathered...
    world.addSystem<Input>();
    // ...and then handed to the controls under the pointers (clicks run here).
    world.addSystem<EventSystem>();
    world.addSystem<CanvasRegistry>();
    // Each fixed step, after every fixedUpdate.
    world.addSystem<Physics2D>();
    // Where the bodies moved in fixed steps are drawn; read while rendering.
    world.addSystem<PoseInterpolation>();
    // After lateUpdate: the scene, then the canvases on top of it (a layer of the render
    // system, so it comes after it).
    world.addSystem<RenderSystem>();
    world.addSystem<CanvasLayer>();
    world.addSystem<ArtLibrary>();
    // Frame end, after the end-of-frame routines: the sounds of the frame go out.
    world.addSystem<AudioSystem>();
}

}  // namespace leap
