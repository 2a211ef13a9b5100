#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace leap {

/// Oscillator shapes. Square is softened (fewer harsh overtones); Noise ignores frequency.
enum class Waveform { Sine, Triangle, Square, Noise };

/// Attack-decay-sustain-release envelope. Times in seconds, `sustain` a gain in [0, 1].
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

/// One note of a Synth. The envelope holds for `duration` seconds, then its release follows.
struct SynthNote {
    /// Start, in seconds from the beginning of the clip.
    double start = 0.0;
    /// Held time in seconds, release not included.
    double duration = 0.1;
    /// Pitch in Hz at the start of the note.
    float frequency = 440.0f;
    /// Pitch in Hz reached at the end of the held time (exponential glide); 0 keeps the pitch.
    float endFrequency = 0.0f;
    Waveform waveform = Waveform::Sine;
    /// Linear gain before the clip is normalised.
    float gain = 0.5f;
    /// Stereo position, -1 left … 1 right; ignored by mono clips.
    float pan = 0.0f;
    Envelope envelope;
    /// Pitch wobble rate in Hz and depth as a fraction of the pitch; depth 0 is none.
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;
};

/// One step of a note sequence: a MIDI note number (kRest for silence) and its length in steps.
struct SequenceStep {
    int note = 0;
    int steps = 1;
};

/// Builds clips from code: oscillators shaped by envelopes are summed into a buffer, which
/// can then be low-passed and normalised. Deterministic: the same calls give the same samples.
/// When built as a loop, sound running past the end wraps to the start, so the clip repeats
/// without a seam.
class Synth final {
public:
    /// A MIDI note number that means silence in a sequence.
    static constexpr int kRest = -1;

    /// A silent buffer of `seconds` with 1 or 2 `channels`.
    Synth(double seconds, int channels, bool loop);

    /// Frequency in Hz of a MIDI note number (69 is A4, 440 Hz).
    static float midiToHz(int note);

    /// Mixes one note in; parts outside the clip are dropped unless it loops.
    void add(const SynthNote& note);
    /// Plays `steps` one after another from `start`, each step `stepSeconds` long, with the
    /// sound of `voice`: each note takes its start, held time and pitch from its step and keeps
    /// the voice's glide ratio. A note is held for `legato` of its steps' time. Returns the
    /// time just after the last step.
    double addSequence(double start, double stepSeconds, std::span<const SequenceStep> steps,
                       const SynthNote& voice, double legato = 0.9);
    /// Gentle two-pole low-pass at `cutoffHz`; a looping clip is filtered as an endless loop.
    void lowPass(float cutoffHz);
    /// Scales so the loudest sample has magnitude `peak`; silence stays silent.
    void normalise(float peak);

    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    /// The samples so far, interleaved when stereo.
    const std::vector<float>& samples() const { return samples_; }

    /// Hands the samples over as a clip named `name`; the Synth is empty afterwards.
    std::shared_ptr<const AudioClip> build(std::string name);

private:
    float nextNoise();

    int channels_ = 1;
    bool loop_ = false;
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x12345678u;
};

}  // namespace leap
