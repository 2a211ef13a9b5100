/*
 * Builds the main scene and starts runs on it without the menu's buttons. A start first gets a
 * checked controller from runControllerFor, then writes level, environment and mode into it and
 * its holders, closes the special offers if they are open, starts the run and switches the menus
 * to GAMEPLAY. A refused start returns false before any of that state, or the saved tutorial flag,
 * is touched.
 */
#include "scenes/main_scene.hpp"

#include <string>

#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/physics_2d.hpp"
#include "scenes/content.hpp"
#include "scenes/main_canvas.hpp"
#include "scenes/prefabs/physics_layers.hpp"
#include "scenes/run_controller_builder.hpp"
#include "scenes/sound_manager_builder.hpp"

namespace leap {

namespace {

/// The main menu opens Infinite mode once this level is reached.
constexpr int kFirstInfiniteLevel = 6;

/// The run controller ready to start `level` in `environment`; null, with a warning, when
/// either does not exist or the main scene is not loaded.
SceneHandler* runControllerFor(World& world, int level, int environment) {
    if (level < 1) {
        logWarning("run: level " + std::to_string(level) + " does not exist; levels start at 1");
        return nullptr;
    }
    if (environment < 0 || environment >= kEnvironmentCount) {
        logWarning("run: environment " + std::to_string(environment) +
                   " does not exist; use 0 (basic), 1 (snow) or 2 (lava)");
        return nullptr;
    }
    // Asked before Instance, so the controller is fetched only once it is known to exist.
    if (!SceneHandler::exists(world)) {
        logWarning("run: no run controller; load the main scene before starting a level");
        return nullptr;
    }
    SceneHandler& run = SceneHandler::Instance(world);
    // The callers dereference both holders without testing them again, so a controller lacking
    // either is refused here.
    if (!run.levelHandler || !run.platformSpawner) {
        logWarning("run: the run controller has no level holder or platform spawner");
        return nullptr;
    }
    return &run;
}

// Shared by both Classic starts. The run's numbers are written before startLevel, so they are in
// place when it begins.
void play(World& world, SceneHandler& run, int level, int environment) {
    run.levelHandler->levelNumber = level;
    // Integer division puts three levels in a class: levels 1 and 2 give 1, levels 3 to 5 give 2,
    // levels 6 to 8 give 3.
    run.levelHandler->DifficultyNumber = level / 3 + 1;
    run.platformSpawner->environmentNumber = environment;
    run.selectedMode = 0;
    MenuHandler* menu = MenuHandler::Instance(world);
    if (menu != nullptr && menu->currentState == MenuStates::SPECIALOFFERS) {
        // Closing the offers sets the menus back to the main menu's state, so it has to come
        // before the switch to GAMEPLAY below, which would otherwise be undone.
        menu->onClickCloseSpecialOffers();
    }
    run.startLevel();
    if (menu != nullptr) {
        menu->switchMenu(MenuStates::GAMEPLAY);
    }
}

}  // namespace

void buildMainScene(World& world) {
    const GameContent& content = gameContent();
    Physics2D& physics = world.system<Physics2D>();
    physics.setGravity({0.0f, content.physics.gravity});
    setUpCollisionMatrix(physics);
    buildSoundManager(world);
    buildRunController(world, content);
    buildMainCanvas(world, content);
}

bool playClassicLevel(World& world, int level, int environment) {
    SceneHandler* run = runControllerFor(world, level, environment);
    if (run == nullptr) {
        return false;
    }
    play(world, *run, level, environment);
    return true;
}

bool startInfiniteRun(World& world, int environment) {
    // Infinite has no level argument; passing level 6 always meets the level check, leaving the
    // environment and the scene as the grounds for refusal.
    SceneHandler* run = runControllerFor(world, kFirstInfiniteLevel, environment);
    if (run == nullptr) {
        return false;
    }
    if (run->levelHandler->levelNumber < kFirstInfiniteLevel) {
        // Infinite mode opens at level 6; a run started from outside the menus plays as if
        // it were open, and the saved level stays as it is.
        run->levelHandler->levelNumber = kFirstInfiniteLevel;
        // The same formula as in play: 6 / 3 + 1 = 3. A holder already at level 6 or more keeps
        // both of its numbers.
        run->levelHandler->DifficultyNumber = kFirstInfiniteLevel / 3 + 1;
    }
    run->platformSpawner->environmentNumber = environment;
    run->selectedMode = 1;
    MenuHandler* menu = MenuHandler::Instance(world);
    if (menu != nullptr && menu->currentState == MenuStates::SPECIALOFFERS) {
        menu->onClickCloseSpecialOffers();
    }
    run->StartInifiniteMode();
    if (menu != nullptr) {
        menu->switchMenu(MenuStates::GAMEPLAY);
    }
    return true;
}

bool startClassicLevel(World& world, int level, int environment) {
    SceneHandler* run = runControllerFor(world, level, environment);
    if (run == nullptr) {
        return false;
    }
    if (level <= 5) {
        // Without the flag the tutorial counts as not yet shown, so levels 1 to 5 show it again.
        // It is deleted before play, so the run starts without it.
        PrefStore::of(world).deleteKey(keys::kIsTutorialShown);
    }
    play(world, *run, level, environment);
    return true;
}

}  // namespace leap
