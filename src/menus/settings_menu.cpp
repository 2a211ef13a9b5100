/*
 * Keeps the sound toggles, the saved switches and the sound manager in step. Showing the screen
 * pushes saved values into the toggles; a toggle handler goes the other way, from toggle to field,
 * mark and saved value, and then hands both fields to the sound manager.
 */
#include "menus/settings_menu.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/menu_handler.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/toggle.hpp"

namespace leap {
namespace {

void applySaved(World& world, const Ref<Toggle>& toggle, std::string_view key,
                std::int32_t fallback) {
    if (!toggle) {
        logWarning("menu: settings: a sound toggle is missing");
        return;
    }
    // The fallback stands in for a key that was not saved yet.
    const std::int32_t saved = PrefStore::of(world).getInt(key, fallback);
    if (saved == 1 || saved == 0) {
        toggle->setIsOn(saved == 1);
    }
}

/// Reads the toggle into `field`, shows its "on" mark and saves the switch.
void takeToggle(World& world, const Ref<Toggle>& toggle, const Ref<GameObject>& mark,
                std::string_view key, bool& field) {
    // Without a toggle neither the field nor the saved value changes, and the calling handler
    // passes the old field on.
    if (!toggle) {
        logWarning("menu: settings: a sound toggle is missing; the switch is left as it was");
        return;
    }
    field = toggle->isOn();
    if (mark) {
        mark->setActive(field);
    }
    // Writes only 1 or 0, the two values that applySaved accepts.
    PrefStore::of(world).setInt(key, field ? 1 : 0);
}

}  // namespace

void SettingsMenu::onEnable() {
    setState();
}

void SettingsMenu::setState() {
    applySaved(world(), musicToggle, keys::kIsMusicOn, keys::kIsMusicOnDefault);
    applySaved(world(), SFXToggle, keys::kIsSoundOn, keys::kIsSoundOnDefault);
}

void SettingsMenu::toggleMusic() {
    playButtonClick(world());
    takeToggle(world(), musicToggle, musicOn, keys::kIsMusicOn, isMusicOn);
    // updateState takes both switches at once, so the sound field goes along unchanged; it holds
    // what toggleSFX last read, or true before that.
    SoundManager::Instance(world()).updateState(isMusicOn, isSoundOn);
}

void SettingsMenu::toggleSFX() {
    playButtonClick(world());
    takeToggle(world(), SFXToggle, sfxOn, keys::kIsSoundOn, isSoundOn);
    SoundManager::Instance(world()).updateState(isMusicOn, isSoundOn);
}

void SettingsMenu::onClickBack() {
    playButtonClick(world());
    // Without a menu handler the press only plays its click.
    if (MenuHandler::Instance(world())) {
        MenuHandler::Instance(world())->switchMenu(MenuStates::MAINMENU);
    }
}

void SettingsMenu::onClickPrivacyPolicy() {
    playButtonClick(world());
    if (privacyPolicyUrl.empty()) {
        logWarning("menu: settings: no privacy-policy address; set SettingsMenu.privacyPolicyUrl");
        return;
    }
    world().system<Application>().openURL(privacyPolicyUrl);
}

}  // namespace leap
