/*
 * Turns the minimal menu's music on or off: both public methods go through switchMusic, which sets
 * the source, saves the choice and swaps the two buttons.
 */
#include "menus/setting_controller.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "menus/menu_screen_access.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

void switchMusic(SettingController& controller, bool on) {
    if (controller.MusicSource) {
        controller.MusicSource->setEnabled(on);
    } else {
        logWarning("menu: minimal menu: no music source; set SettingController.MusicSource");
    }
    // Runs even without a music source, so the saved choice and the buttons still agree.
    PrefStore::of(controller.world()).setString(keys::kGameMusic, on ? keys::kTrue : keys::kFalse);
    setActive(controller.MusicOffBtn, !on);
    setActive(controller.MusicOnBtn, on);
}

}  // namespace

void SettingController::EnableGameMusic() {
    switchMusic(*this, true);
}

void SettingController::DisableGameMusic() {
    switchMusic(*this, false);
}

}  // namespace leap
