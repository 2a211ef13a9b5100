/*
 * Binds scene numbers 0 and 1 to their builders, which are handed over uncalled.
 */
#include "scenes/game_scenes.hpp"

#include "platform/engine/world.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/splash_scene.hpp"

namespace leap {

void registerGameScenes(World& world) {
    world.scenes().registerScene(0, buildSplashScene);
    world.scenes().registerScene(1, buildMainScene);
}

}  // namespace leap
