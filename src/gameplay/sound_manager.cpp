/*
 * Plays one-shot effects and switches the effects and music sources on or off. On enabling,
 * setState reads the two saved switches into the member flags and hands them to updateState, which
 * applies them to the sources. playOnce maps an effect to its clip and plays it on the effects
 * source; playButtonClick reaches it through the world's instance. A source or clip that is not
 * set leads to a warning and no sound.
 */
#include "gameplay/sound_manager.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void SoundManager::onEnable() {
    setState();
}

void SoundManager::playOnce(SoundEffects sound) {
    if (!sfx) {
        logWarning("sound: no effects source; set SoundManager.sfx");
        return;
    }
    const std::shared_ptr<const AudioClip>* clip = nullptr;
    switch (sound) {
        case SoundEffects::BUTTONCLICK:
            clip = &buttonClick;
            break;
        case SoundEffects::JUMP:
            clip = &jump;
            break;
        case SoundEffects::LEVELFAIL:
            clip = &death;
            break;
        case SoundEffects::LEVELCOMPLETE:
            clip = &levelComplete;
            break;
    }
    // Covers both a value that matches no case, which leaves the pointer null, and a known effect
    // whose clip is not set.
    if (clip == nullptr || !*clip) {
        logWarning("sound: no clip for effect " + std::to_string(static_cast<int>(sound)));
        return;
    }
    sfx->playOneShot(*clip);
}

void SoundManager::updateState(bool music, bool effects) {
    if (sfx) {
        sfx->setEnabled(effects);
    } else {
        logWarning("sound: no effects source; set SoundManager.sfx");
    }
    // The effects source has been switched by now, so a missing music source does not hold it
    // back.
    if (!bg) {
        logWarning("sound: no music source; set SoundManager.bg");
        return;
    }
    bg->setEnabled(music);
    if (music) {
        bg->play();
    }
}

void SoundManager::setState() {
    const auto readSwitch = [prefs = PrefStore::of(world())](std::string_view key,
                                                             std::int32_t fallback, bool& field) {
        const std::int32_t saved = prefs.getInt(key, fallback);
        if (saved == 1) {
            field = true;
        } else if (saved == 0) {
            field = false;
        }
    };
    readSwitch(keys::kIsMusicOn, keys::kIsMusicOnDefault, isMusicOn);
    readSwitch(keys::kIsSoundOn, keys::kIsSoundOnDefault, isSFXOn);
    updateState(isMusicOn, isSFXOn);
}

void playButtonClick(World& world) {
    SoundManager::Instance(world).playOnce(SoundEffects::BUTTONCLICK);
}

}  // namespace leap
