/*
 * Turns a component's play and stop requests into voices on whatever device the world's
 * AudioSystem holds at that moment. Only the voice started by play() is remembered, and stop(),
 * isPlaying() and onDisable() work through that id.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio_system.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {

bool AudioSource::canPlay() const {
    if (!isActiveAndEnabled()) {
        logDebug("audio: '" + name() + "' is disabled and does not play");
        return false;
    }
    return true;
}

void AudioSource::play() {
    // Runs before the checks, so a call that cannot start anything still ends the previous voice.
    stop();
    if (!canPlay() || !clip) {
        return;
    }
    voice_ = world().system<AudioSystem>().device().play(clip, volume, loop);
}

void AudioSource::stop() {
    if (voice_ != kNoVoice) {
        world().system<AudioSystem>().device().stop(voice_);
        voice_ = kNoVoice;
    }
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& effect, float volumeScale) {
    if (!canPlay() || !effect) {
        return;
    }
    world().system<AudioSystem>().device().play(effect, volume * volumeScale, false);
}

bool AudioSource::isPlaying() const {
    return voice_ != kNoVoice && world().system<AudioSystem>().device().isPlaying(voice_);
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace leap
