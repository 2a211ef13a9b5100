/*
 * Keeps a clip's samples in one flat array and works out lengths and positions from the channel
 * count.
 */
#include "platform/audio/audio_clip.hpp"

#include <cassert>
#include <utility>

namespace leap {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    assert(channels_ == 1 || channels_ == 2);
    assert(samples_.size() % static_cast<std::size_t>(channels_) == 0);
}

double AudioClip::lengthSeconds() const {
    return static_cast<double>(frames()) / kAudioSampleRate;
}

float AudioClip::sample(std::size_t frame, int channel) const {
    assert(frame < frames());
    const std::size_t index = frame * static_cast<std::size_t>(channels_);
    // Frame 3 of a stereo clip starts at index 6, so channel 0 reads 6 and any other channel reads
    // 7.
    return channels_ == 2 ? samples_[index + static_cast<std::size_t>(channel != 0)]
                          : samples_[index];
}

}  // namespace leap
