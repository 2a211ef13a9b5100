#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/mixer.hpp"

namespace leap {

/// Plays the game's sound on the system's default output through SDL: float stereo at
/// kAudioSampleRate, mixed on SDL's audio thread. When no device can be opened (no sound
/// card, no audio server) it logs a warning and stays silent; the game plays on.
class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens and starts the default output device; holds SDL's audio subsystem while the
    /// device is open (and leaves it started when no device opens). SDL picks the driver,
    /// honouring SDL_AUDIODRIVER. May run on another thread than the frames.
    SdlAudioDevice();
    /// Stops the audio thread and closes the device.
    ~SdlAudioDevice() override;

    /// Returns kNoVoice while silent (no device open).
    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void stop(VoiceId id) override;
    void stopAll() override;
    bool isPlaying(VoiceId id) const override;

    /// True when an output device is open and playing.
    bool isOpen() const { return device_ != 0; }
    /// Name of SDL's audio driver in use ("pulseaudio", "dummy" …), empty when silent.
    const std::string& driverName() const { return driverName_; }

private:
    Mixer mixer_;
    std::uint32_t device_ = 0;
    std::string driverName_;
};

}  // namespace leap
