/*
 * Wraps a Mixer with a log of what was played, so that sound can be checked without hardware.
 * Playing and stopping go straight to the mixer, and time passes for the voices only when the
 * owner pulls or advances.
 */
#include "platform/audio/headless_audio_device.hpp"

#include <algorithm>
#include <utility>

namespace leap {

HeadlessAudioDevice::HeadlessAudioDevice(std::function<double()> gameClock)
    : gameClock_(std::move(gameClock)) {}

VoiceId HeadlessAudioDevice::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Copied first, because the clip is moved into the mixer on the next line.
    const std::string name = clip ? clip->name() : std::string();
    const VoiceId voice = mixer_.play(std::move(clip), volume, loop);
    if (voice == kNoVoice) {
        return kNoVoice;
    }
    // Reached only when a voice has started, so refused plays use up no sequence number.
    plays_.push_back({.clipName = name,
                      .loop = loop,
                      .volume = volume,
                      .gameTime = gameClock_ ? gameClock_() : 0.0,
                      .sequence = nextSequence_++,
                      .voice = voice});
    return voice;
}

void HeadlessAudioDevice::stop(VoiceId id) {
    mixer_.stop(id);
}

void HeadlessAudioDevice::stopAll() {
    mixer_.stopAll();
}

bool HeadlessAudioDevice::isPlaying(VoiceId id) const {
    return mixer_.isPlaying(id);
}

std::size_t HeadlessAudioDevice::playCount(std::string_view clipName) const {
    return static_cast<std::size_t>(std::ranges::count_if(
        plays_, [clipName](const PlayRecord& record) { return record.clipName == clipName; }));
}

void HeadlessAudioDevice::pull(float* out, std::size_t frames) {
    mixer_.mix(out, frames);
}

std::vector<float> HeadlessAudioDevice::pull(std::size_t frames) {
    // Two floats per frame: 100 frames need 200.
    std::vector<float> out(frames * kMixerChannels);
    mixer_.mix(out.data(), frames);
    return out;
}

}  // namespace leap
