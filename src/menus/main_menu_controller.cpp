/*
 * Hands the saved music choice to the settings controller when the component starts, and loads the
 * scene at index 1 on request.
 */
#include "menus/main_menu_controller.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "menus/setting_controller.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

constexpr int kMainSceneIndex = 1;

}  // namespace

void MainMenuController::start() {
    if (!SettingControllerRef) {
        logWarning(
            "menu: minimal menu: no music switch; set MainMenuController.SettingControllerRef");
        return;
    }
    // A preference never saved reads as the default given here; stored text other than the exact
    // true value switches the music off.
    if (PrefStore::of(world()).getString(keys::kGameMusic, keys::kGameMusicDefault) ==
        keys::kTrue) {
        SettingControllerRef->EnableGameMusic();
    } else {
        SettingControllerRef->DisableGameMusic();
    }
}

void MainMenuController::Play() {
    world().scenes().loadScene(kMainSceneIndex);
}

}  // namespace leap
