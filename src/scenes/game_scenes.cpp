#include "scenes/game_scenes.hpp"

#include "platform/engine/world.hpp"
#include "scenes/main_scene.hpp"

namespace leap {

void registerGameScenes(World& world) {
    // Until the splash scene exists, the game starts straight on the main scene.
    world.scenes().registerScene(0, buildMainScene);
    world.scenes().registerScene(1, buildMainScene);
}

}  // namespace leap
