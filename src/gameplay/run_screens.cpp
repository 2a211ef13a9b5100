#include "gameplay/run_screens.hpp"

#include <string>

#include "core/services.hpp"
#include "platform/engine/log.hpp"

namespace leap {

GameplayUIHandler* liveHud(std::string_view caller) {
    RunScreens* screens = Services::current().screens<RunScreens>();
    GameplayUIHandler* hud = screens != nullptr ? screens->hud() : nullptr;
    if (hud == nullptr) {
        logWarning("menu: " + std::string(caller) + ": no HUD; set MenuHandler.gamePlayUIHandler");
    }
    return hud;
}

}  // namespace leap
