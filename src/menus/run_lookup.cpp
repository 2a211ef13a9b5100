/*
 * Gives the menu screens checked access to the run controller and the HUD, along with a few shared
 * click, navigation and music steps. The two lookups return a borrowed pointer, or null after a
 * warning that names the caller, so callers test the result and skip their step.
 */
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
    // The handler is tested before its field, so an absent MenuHandler is never dereferenced.
    if (!MenuHandler::Instance || !MenuHandler::Instance->gamePlayUIHandler) {
        logWarning("menu: " + std::string(caller) + ": no HUD; set MenuHandler.gamePlayUIHandler");
        return nullptr;
    }
    return MenuHandler::Instance->gamePlayUIHandler.get();
}

void playButtonClick() {
    SoundManager::Instance().playOnce(SoundEffects::BUTTONCLICK);
}

void clickBackToMainMenu() {
    playButtonClick();
    if (MenuHandler::Instance) {
        MenuHandler::Instance->switchMenu(MenuStates::MAINMENU);
    } else {
        logWarning("menu: no menu handler to go back to the main menu");
    }
}

void showPoseAndStopMusic(const Ref<Image>& image, const std::vector<SpritePtr>& poses,
                          int character, std::string_view screen) {
    // The test for a negative number comes before the cast, which would turn -1 into a huge index.
    // With three poses, 0 to 2 are accepted and 3 gives the warning.
    if (image && character >= 0 && static_cast<std::size_t>(character) < poses.size()) {
        image->setSprite(poses[static_cast<std::size_t>(character)]);
    } else {
        logWarning("menu: " + std::string(screen) + ": no pose for character " +
                   std::to_string(character));
    }
    // The music stops even when no pose was found.
    if (SoundManager::Instance().bg) {
        SoundManager::Instance().bg->stop();
    }
}

}  // namespace leap
