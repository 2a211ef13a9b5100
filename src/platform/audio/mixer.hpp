#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace leap {

/// Identifies one playing voice of a Mixer. Ids are never reused; kNoVoice names none.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// Output channels of the mixer: interleaved stereo at kAudioSampleRate.
inline constexpr int kMixerChannels = 2;

/// Mixes any number of clips into stereo output. The game thread starts and stops voices;
/// the audio thread pulls samples with mix(). All members are safe to call from both.
class Mixer final {
public:
    /// Level above which the output is softly compressed so that it never exceeds 1.
    static constexpr float kLimiterKnee = 0.8f;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Starts `clip` from its beginning at linear `volume` (clamped to [0, 1]); a looping voice
    /// repeats until stopped, a one-shot ends after the clip. Voices overlap freely. Returns
    /// kNoVoice, after logging, for a missing or empty clip.
    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    /// Silences a voice at once; unknown or finished ids are ignored.
    void stop(VoiceId id);
    void stopAll();
    /// True while the voice has samples left to play (always, for a loop until stopped).
    bool isPlaying(VoiceId id) const;
    /// Number of voices still playing.
    std::size_t playingCount() const;

    /// Writes `frames` frames of interleaved stereo into `out` (2 × frames floats), the sum of
    /// all playing voices passed through the soft limiter, and advances the voices. Does not
    /// allocate; meant for the audio callback.
    void mix(float* out, std::size_t frames);
    /// Moves every voice on by `frames` frames exactly as mix() would, without making the
    /// samples: for outputs nobody listens to.
    void advance(std::size_t frames);

    /// The soft limiter: the identity up to kLimiterKnee, then a smooth curve towards ±1.
    static float limit(float sample);

private:
    struct Voice {
        VoiceId id = kNoVoice;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        bool loop = false;
        bool finished = false;
        std::size_t position = 0;
    };

    void pruneFinished();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace leap
