/*
 * Looks up the live HUD through the world's services, folding two failures, no screens bound and
 * screens without a HUD, into one logged null that callers must check.
 */
#include "gameplay/run_screens.hpp"

#include <string>

#include "core/services.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {

GameplayUIHandler* liveHud(World& world, std::string_view caller) {
    RunScreens* screens = world.system<Services>().screens<RunScreens>();
    GameplayUIHandler* hud = screens != nullptr ? screens->hud() : nullptr;
    if (hud == nullptr) {
        logWarning("menu: " + std::string(caller) + ": no HUD; set MenuHandler.gamePlayUIHandler");
    }
    return hud;
}

}  // namespace leap
