/*
 * Owns the world's output device and lets it be swapped while the game runs. Until another is
 * installed, a headless device stands in and endFrame() moves its voices on.
 */
#include "platform/audio/audio_system.hpp"

#include <cmath>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/engine/world.hpp"

namespace leap {

AudioSystem::AudioSystem(World& world) : WorldSystem(world) {
    auto headless =
        std::make_unique<HeadlessAudioDevice>([&world] { return world.timeState().time; });
    // A borrowed pointer to the device that device_ owns, so the two must change together.
    headless_ = headless.get();
    device_ = std::move(headless);
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    // Music started before the sound card was ready goes on there, from its start.
    std::vector<AudioSource*> looping;
    // Collected before stopAll(), after which no source would report that it is playing.
    world().forEachObjectOfType<AudioSource>([&looping](AudioSource& source) {
        if (source.loop && source.isPlaying()) {
            looping.push_back(&source);
        }
    });
    device_->stopAll();
    headless_ = dynamic_cast<HeadlessAudioDevice*>(device.get());
    device_ = std::move(device);
    for (AudioSource* source : looping) {
        source->play();
    }
}

void AudioSystem::endFrame() {
    if (headless_ == nullptr) {
        return;
    }
    // A frame of 1/60 s advances 735 sample frames.
    const auto frames = static_cast<std::size_t>(
        std::lround(world().timeState().unscaledDeltaTime * static_cast<float>(kAudioSampleRate)));
    headless_->advance(frames);
}

}  // namespace leap
