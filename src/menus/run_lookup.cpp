#include "menus/run_lookup.hpp"

#include <string>

#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/menu_handler.hpp"
#include "menus/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/log.hpp"
#include "platform/ui/image.hpp"

namespace leap {

SceneHandler* liveRunController(std::string_view caller) {
    if (!SceneHandler::exists()) {
        logWarning("run: " + std::string(caller) + ": no run controller in the scene");
        return nullptr;
    }
    return &SceneHandler::Instance();
}

GameplayUIHandler* liveHud(std::string_view caller) {
    if (!MenuHandler::Instance || !MenuHandler::Instance->gamePlayUIHandler) {
        logWarning("menu: " + std::string(caller) + ": no HUD; set MenuHandler.gamePlayUIHandler");
        return nullptr;
    }
    return MenuHandler::Instance->gamePlayUIHandler.get();
}

void playButtonClick() {
    SoundManager::Instance().playOnce(SoundEffects::BUTTONCLICK);
}

}  // namespace leap
