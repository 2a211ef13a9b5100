#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/mixer.hpp"

namespace leap {

/// One play recorded by a HeadlessAudioDevice.
struct PlayRecord {
    std::string clipName;
    bool loop = false;
    /// The volume as asked for, before the mixer clamps it.
    float volume = 1.0f;
    /// Game time in seconds when the play was asked for, from the device's clock.
    double gameTime = 0.0;
    /// Order of the play among all plays of the device, from 0.
    std::uint64_t sequence = 0;
    VoiceId voice = kNoVoice;
};

/// An output with no sound card, for tests and the headless driver: it records every play and
/// mixes only when asked, so a test can assert "played jump" or silence and measure levels.
/// Voices advance only through pull() or advance(); call one for the frames of each step to
/// keep one-shots ending on time. Game thread only.
class HeadlessAudioDevice final : public AudioDevice {
public:
    /// `gameClock` answers the current game time in seconds for the records; without one
    /// every record says 0.
    explicit HeadlessAudioDevice(std::function<double()> gameClock = {});

    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void stop(VoiceId id) override;
    void stopAll() override;
    bool isPlaying(VoiceId id) const override;

    /// Every play that started a voice, oldest first. Plays refused (no clip) are not listed.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    /// Number of recorded plays of the clip named `clipName`.
    std::size_t playCount(std::string_view clipName) const;
    /// Forgets the records; voices keep playing and sequence numbers keep counting.
    void clearPlays() { plays_.clear(); }
    /// True when no voice is playing.
    bool isSilent() const { return mixer_.playingCount() == 0; }

    /// Mixes the next `frames` frames into `out` (interleaved stereo, 2 × frames floats),
    /// exactly as a sound card would receive them, and advances the voices.
    void pull(float* out, std::size_t frames);
    /// pull() into a fresh buffer.
    std::vector<float> pull(std::size_t frames);
    /// Advances the voices by `frames` frames as pull() would, without mixing them.
    void advance(std::size_t frames) { mixer_.advance(frames); }

private:
    Mixer mixer_;
    std::function<double()> gameClock_;
    std::vector<PlayRecord> plays_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace leap
