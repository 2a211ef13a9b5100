/*
 * Adds up the playing voices into one stereo stream under a single mutex. play() appends a voice,
 * mix() or advance() moves its position, and a voice that ends is only marked finished. The mark
 * silences it at once, while its removal waits for the next play(), stop() or stopAll(), which
 * keeps freeing memory out of mix().
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/log.hpp"

namespace leap {
namespace {

// More voices than this still play, but the vector then has to grow while the mutex is held.
constexpr std::size_t kReservedVoices = 32;

}  // namespace

Mixer::Mixer() {
    voices_.reserve(kReservedVoices);
}

VoiceId Mixer::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) {
        logWarning("audio: play called without a clip; nothing plays");
        return kNoVoice;
    }
    if (clip->frames() == 0) {
        logWarning("audio: clip \"" + clip->name() + "\" is empty; nothing plays");
        return kNoVoice;
    }
    // Written as a negated range test so that NaN, which fails every comparison, is caught too.
    // std::clamp() would let NaN through, hence its own case of 0.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        logWarning("audio: volume " + std::to_string(volume) + " for \"" + clip->name() +
                   "\" is outside [0, 1]; clamped");
        volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    }
    // Taken only after the checks and their logging, so mix() never waits for a log message.
    const std::lock_guard lock(mutex_);
    pruneFinished();
    const VoiceId id = nextId_++;
    voices_.push_back({.id = id, .clip = std::move(clip), .volume = volume, .loop = loop});
    return id;
}

void Mixer::stop(VoiceId id) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.id == id) {
            voice.finished = true;
        }
    }
    pruneFinished();
}

void Mixer::stopAll() {
    const std::lock_guard lock(mutex_);
    voices_.clear();
}

bool Mixer::isPlaying(VoiceId id) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(
        voices_, [id](const Voice& voice) { return voice.id == id && !voice.finished; });
}

std::size_t Mixer::playingCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::ranges::count_if(voices_, [](const Voice& voice) { return !voice.finished; }));
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill_n(out, frames * kMixerChannels, 0.0f);
    {
        const std::lock_guard lock(mutex_);
        for (Voice& voice : voices_) {
            if (voice.finished) {
                continue;
            }
            const AudioClip& clip = *voice.clip;
            const std::size_t clipFrames = clip.frames();
            for (std::size_t frame = 0; frame < frames; ++frame) {
                // A loop may rest at clipFrames between blocks; it wraps only when another frame
                // is needed.
                if (voice.position >= clipFrames) {
                    if (!voice.loop) {
                        voice.finished = true;
                        break;
                    }
                    voice.position = 0;
                }
                out[frame * kMixerChannels] += clip.sample(voice.position, 0) * voice.volume;
                out[frame * kMixerChannels + 1] += clip.sample(voice.position, 1) * voice.volume;
                ++voice.position;
            }
            // A one-shot that ends exactly at the end of this block is done now, not a block later.
            if (!voice.loop && voice.position >= clipFrames) {
                voice.finished = true;
            }
        }
    }
    // Limiting applies to the finished sum, since voices that are quiet enough alone can exceed 1
    // together. It touches only the caller's buffer and needs no lock.
    for (std::size_t index = 0; index < frames * kMixerChannels; ++index) {
        out[index] = limit(out[index]);
    }
}

void Mixer::advance(std::size_t frames) {
    if (frames == 0) {
        return;
    }
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.finished) {
            continue;
        }
        const std::size_t clipFrames = voice.clip->frames();
        // A 100-frame loop at position 90 moved by 30 reaches 120 and lands on (120 - 100 - 1) %
        // 100 + 1 = 20, as in mix(). Reaching exactly 200 gives 100, not 0. The division is sound
        // because play() refuses empty clips.
        const std::size_t reached = voice.position + frames;
        if (reached <= clipFrames) {
            voice.position = reached;
        } else if (voice.loop) {
            // mix() restarts a loop at its first frame once it has played the last one.
            voice.position = (reached - clipFrames - 1) % clipFrames + 1;
        } else {
            voice.position = clipFrames;
        }
        if (!voice.loop && voice.position >= clipFrames) {
            voice.finished = true;
        }
    }
}

float Mixer::limit(float sample) {
    const float magnitude = std::abs(sample);
    if (magnitude <= kLimiterKnee) {
        return sample;
    }
    constexpr float kRoom = 1.0f - kLimiterKnee;
    // The curve leaves the knee with slope 1, so there is no audible corner. An input of 1.0 gives
    // 0.8 + 0.2 * tanh(1), about 0.952.
    const float limited = kLimiterKnee + kRoom * std::tanh((magnitude - kLimiterKnee) / kRoom);
    return std::copysign(limited, sample);
}

// Only the game thread prunes, so a finished voice's clip is never freed on the audio thread.
void Mixer::pruneFinished() {
    // The caller must already hold mutex_.
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
}

}  // namespace leap
