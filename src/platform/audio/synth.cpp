/*
 * Renders notes into one float buffer and hands it over as an audio clip. For each frame of a
 * note, add multiplies an oscillator or noise value by an envelope level and adds the product to
 * what is already there, so overlapping notes sum without clipping. addSequence turns steps into
 * such notes. lowPass and normalise rework the whole buffer in place, so they belong after the
 * last note, with normalise last because filtering changes the peak.
 */
#include "platform/audio/synth.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

namespace leap {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// With the default envelope, 0.03 s lies 0.025 s into the 0.05 s decay, giving 1 - 0.3 * 0.5 =
// 0.85. A zero attack or decay fails its comparison, so neither is divided by.
double heldLevel(const Envelope& envelope, double t) {
    if (t < envelope.attack) {
        return t / envelope.attack;
    }
    t -= envelope.attack;
    if (t < envelope.decay) {
        return 1.0 - (1.0 - envelope.sustain) * t / envelope.decay;
    }
    return envelope.sustain;
}

/// Level at `t` seconds into a note held for `held` seconds.
double envelopeLevel(const Envelope& envelope, double t, double held) {
    if (t < held) {
        return heldLevel(envelope, t);
    }
    if (envelope.release <= 0.0f) {
        return 0.0;
    }
    // The fade starts from the level reached at `held`, so a note let go during its attack does
    // not jump. Halfway through the release, a quarter of that level is left.
    const double remaining = 1.0 - (t - held) / envelope.release;
    // A squared fade sounds smoother than a straight line and still reaches zero.
    return remaining <= 0.0 ? 0.0 : heldLevel(envelope, held) * remaining * remaining;
}

// `phase` counts turns in [0, 1). The triangle passes 0, 1, 0 and -1 at phases 0, 0.25, 0.5 and
// 0.75.
double oscillator(Waveform waveform, double phase) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            if (phase < 0.25) {
                return 4.0 * phase;
            }
            return phase < 0.75 ? 2.0 - 4.0 * phase : 4.0 * phase - 4.0;
        case Waveform::Square: {
            // The softened square peaks at tanh(3), about 0.995; dividing by that brings it back
            // to 1.
            static const double kNormaliser = 1.0 / std::tanh(3.0);
            return std::tanh(3.0 * std::sin(kTwoPi * phase)) * kNormaliser;
        }
        case Waveform::Noise:
            break;
    }
    return 0.0;
}

}  // namespace

Synth::Synth(double seconds, int channels, bool loop)
    : channels_(channels),
      loop_(loop),
      samples_(static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kAudioSampleRate)) *
                   static_cast<std::size_t>(channels),
               0.0f) {
    assert(channels == 1 || channels == 2);
}

float Synth::midiToHz(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

// The state wraps modulo 2^32. Its upper 24 bits, which a float holds exactly, map to [-1, 1). The
// state runs on from note to note, so the order of noise notes changes the samples.
float Synth::nextNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void Synth::add(const SynthNote& note) {
    const auto clipFrames = static_cast<long long>(frames());
    // An empty clip must stop here, since the loop wrap below takes a remainder by clipFrames.
    if (clipFrames == 0 || note.duration < 0.0) {
        return;
    }
    const long long startFrame = std::llround(note.start * kAudioSampleRate);
    const auto noteFrames = static_cast<long long>(
        std::ceil((note.duration + std::max(note.envelope.release, 0.0f)) * kAudioSampleRate));
    // The logarithm of the pitch ratio makes the glide even in musical steps: from 440 to 880 Hz,
    // the halfway pitch is about 622 Hz. A zero duration gets no glide, which avoids dividing by
    // it later.
    const double glide = note.endFrequency > 0.0f && note.duration > 0.0
                             ? std::log(note.endFrequency / note.frequency)
                             : 0.0;

    double leftGain = note.gain;
    double rightGain = note.gain;
    if (channels_ == 2) {
        // Constant-power panning: the centre gives both sides the plain gain, and full left gives
        // about 1.414 times the gain on the left and 0 on the right.
        const double angle = (std::clamp(note.pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
        leftGain = note.gain * std::cos(angle) * std::numbers::sqrt2;
        rightGain = note.gain * std::sin(angle) * std::numbers::sqrt2;
    }

    double phase = 0.0;
    for (long long i = 0; i < noteFrames; ++i) {
        long long frame = startFrame + i;
        if (loop_) {
            // The remainder of a negative number is negative in C++, hence the second step: in a
            // 100-frame clip, frame -1 becomes 99.
            frame = ((frame % clipFrames) + clipFrames) % clipFrames;
        } else if (frame < 0) {
            continue;
        } else if (frame >= clipFrames) {
            break;
        }
        const double t = static_cast<double>(i) / kAudioSampleRate;
        const double level = envelopeLevel(note.envelope, t, note.duration);
        const double value =
            note.waveform == Waveform::Noise ? nextNoise() : oscillator(note.waveform, phase);

        double frequency = note.frequency;
        if (glide != 0.0) {
            frequency *= std::exp(glide * std::min(t / note.duration, 1.0));
        }
        if (note.vibratoDepth != 0.0f) {
            frequency *= 1.0 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
        }
        // Phase is accumulated because the frequency can change at each frame; computing it from t
        // alone would make the wave jump.
        phase += frequency / kAudioSampleRate;
        phase -= std::floor(phase);

        const auto index = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_);
        samples_[index] += static_cast<float>(value * level * leftGain);
        if (channels_ == 2) {
            samples_[index + 1] += static_cast<float>(value * level * rightGain);
        }
    }
}

double Synth::addSequence(double start, double stepSeconds, std::span<const SequenceStep> steps,
                          const SynthNote& voice, double legato) {
    // A ratio of 0 leaves endFrequency at 0, which add takes as no glide.
    const float glideRatio =
        voice.endFrequency > 0.0f ? voice.endFrequency / voice.frequency : 0.0f;
    double time = start;
    for (const SequenceStep& step : steps) {
        const double length = step.steps * stepSeconds;
        if (step.note != kRest && step.steps > 0) {
            SynthNote note = voice;
            note.start = time;
            note.duration = length * legato;
            note.frequency = midiToHz(step.note);
            note.endFrequency = note.frequency * glideRatio;
            add(note);
        }
        // Time moves by the full step length, whatever the legato, and rests count too. Steps of
        // length 2 and 1 at 0.25 s start at 0 and 0.5 and return 0.75.
        time += length;
    }
    return time;
}

void Synth::lowPass(float cutoffHz) {
    const auto channels = static_cast<std::size_t>(channels_);
    const double coefficient = 1.0 - std::exp(-kTwoPi * cutoffHz / kAudioSampleRate);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        double first = 0.0;
        double second = 0.0;
        // Both passes share `first` and `second`. The settling pass must not write, or the second
        // pass would filter the sound twice.
        auto run = [&](bool write) {
            for (std::size_t index = channel; index < samples_.size(); index += channels) {
                first += coefficient * (samples_[index] - first);
                second += coefficient * (first - second);
                if (write) {
                    samples_[index] = static_cast<float>(second);
                }
            }
        };
        // A loop's start follows its end, so the filter enters the start already settled
        // on the end's sound; otherwise the wrap would click.
        if (loop_) {
            run(false);
        }
        run(true);
    }
}

void Synth::normalise(float peak) {
    float loudest = 0.0f;
    for (float sample : samples_) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest == 0.0f) {
        return;
    }
    // One scale serves both channels, so the stereo balance stays. A peak of 0.8 over a loudest
    // sample of 1.6 halves everything.
    const float scale = peak / loudest;
    for (float& sample : samples_) {
        sample *= scale;
    }
}

std::shared_ptr<const AudioClip> Synth::build(std::string name) {
    auto clip = std::make_shared<const AudioClip>(std::move(name), channels_, std::move(samples_));
    // A moved-from vector has unspecified contents; clearing it makes frames() 0, so later add
    // calls return early.
    samples_.clear();
    return clip;
}

}  // namespace leap
