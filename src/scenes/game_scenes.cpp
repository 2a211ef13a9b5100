#include "scenes/game_scenes.hpp"

#include "platform/engine/world.hpp"
#include "scenes/demo_scene.hpp"

namespace leap {

void registerGameScenes(World& world) {
    world.scenes().registerScene(0, buildDemoScene);
}

}  // namespace leap
