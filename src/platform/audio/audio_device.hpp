#pragma once

#include <memory>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/mixer.hpp"

namespace leap {

/// Where the game's sound goes: a real output device or a recorder for tests. The game starts
/// and stops voices from its own thread; a backend mixes them however it plays them.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Starts `clip` at linear `volume` in [0, 1]; see Mixer::play. Returns kNoVoice when
    /// nothing will sound (no clip, or a silent device).
    virtual VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    /// Silences a voice at once; unknown or finished ids are ignored.
    virtual void stop(VoiceId id) = 0;
    virtual void stopAll() = 0;
    /// True while the voice still has sound to play.
    virtual bool isPlaying(VoiceId id) const = 0;
};

}  // namespace leap
