#pragma once

#include <memory>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/headless_audio_device.hpp"
#include "platform/engine/world_system.hpp"

namespace leap {

/// The world's sound output. It starts with a recording headless device, whose voices it
/// advances by each frame's real time; the desktop driver installs the sound card.
class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);

    AudioDevice& device() { return *device_; }
    /// Replaces the output. Voices of the old one are stopped; sources that were playing a
    /// looping clip play it again on the new one.
    void setDevice(std::unique_ptr<AudioDevice> device);
    /// The recording device when the output is headless, else null.
    HeadlessAudioDevice* headless() const { return headless_; }

    void endFrame() override;

private:
    std::unique_ptr<AudioDevice> device_;
    HeadlessAudioDevice* headless_ = nullptr;
};

}  // namespace leap
