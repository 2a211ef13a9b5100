#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace leap::audio_testing {

/// A mono clip holding `value` in each of its `frames` frames.
inline std::shared_ptr<const AudioClip> constantClip(std::string name, float value,
                                                     std::size_t frames) {
    return std::make_shared<const AudioClip>(std::move(name), 1, std::vector<float>(frames, value));
}

/// A mono clip whose frame i holds i / (2 × frames), so every position is recognisable and
/// stays below the mixer's limiter.
inline std::shared_ptr<const AudioClip> rampClip(std::string name, std::size_t frames) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = 0.5f * static_cast<float>(i) / static_cast<float>(frames);
    }
    return std::make_shared<const AudioClip>(std::move(name), 1, std::move(samples));
}

}  // namespace leap::audio_testing
