#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace leap {

/// Audio sample rate of every clip and of the mixer output, in frames per second.
inline constexpr int kAudioSampleRate = 44100;

/// An immutable piece of sound: named mono or stereo float PCM at kAudioSampleRate.
/// Clips are shared between the sources and voices that play them; hold them as
/// std::shared_ptr<const AudioClip>.
class AudioClip final {
public:
    /// Takes ownership of `samples`, interleaved when `channels` is 2. `channels` must be 1
    /// or 2 and the sample count a multiple of it.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    /// 1 (mono) or 2 (stereo, interleaved left/right).
    int channels() const { return channels_; }
    /// Number of sample frames (one sample per channel each).
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    /// Length in seconds of real time at kAudioSampleRate.
    double lengthSeconds() const;
    /// All samples, interleaved when stereo, nominally within [-1, 1].
    const std::vector<float>& samples() const { return samples_; }
    /// One sample of `channel` at `frame`; a mono clip answers the same for both channels.
    float sample(std::size_t frame, int channel) const;

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace leap
