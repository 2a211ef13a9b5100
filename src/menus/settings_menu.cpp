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

void applySaved(const Ref<Toggle>& toggle, std::string_view key, std::int32_t fallback) {
    if (!toggle) {
        logWarning("menu: settings: a sound toggle is missing");
        return;
    }
    const std::int32_t saved = PrefStore::getInt(key, fallback);
    if (saved == 1 || saved == 0) {
        toggle->setIsOn(saved == 1);
    }
}

/// Reads the toggle into `field`, shows its "on" mark and saves the switch.
void takeToggle(const Ref<Toggle>& toggle, const Ref<GameObject>& mark, std::string_view key,
                bool& field) {
    if (!toggle) {
        logWarning("menu: settings: a sound toggle is missing; the switch is left as it was");
        return;
    }
    field = toggle->isOn();
    if (mark) {
        mark->setActive(field);
    }
    PrefStore::setInt(key, field ? 1 : 0);
}

}  // namespace

void SettingsMenu::onEnable() {
    setState();
}

void SettingsMenu::setState() {
    applySaved(musicToggle, keys::kIsMusicOn, keys::kIsMusicOnDefault);
    applySaved(SFXToggle, keys::kIsSoundOn, keys::kIsSoundOnDefault);
}

void SettingsMenu::toggleMusic() {
    playButtonClick();
    takeToggle(musicToggle, musicOn, keys::kIsMusicOn, isMusicOn);
    SoundManager::Instance().updateState(isMusicOn, isSoundOn);
}

void SettingsMenu::toggleSFX() {
    playButtonClick();
    takeToggle(SFXToggle, sfxOn, keys::kIsSoundOn, isSoundOn);
    SoundManager::Instance().updateState(isMusicOn, isSoundOn);
}

void SettingsMenu::onClickBack() {
    playButtonClick();
    if (MenuHandler::Instance) {
        MenuHandler::Instance->switchMenu(MenuStates::MAINMENU);
    }
}

void SettingsMenu::onClickPrivacyPolicy() {
    playButtonClick();
    if (privacyPolicyUrl.empty()) {
        logWarning("menu: settings: no privacy-policy address; set SettingsMenu.privacyPolicyUrl");
        return;
    }
    world().system<Application>().openURL(privacyPolicyUrl);
}

}  // namespace leap
