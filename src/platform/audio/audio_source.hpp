#pragma once

#include <memory>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/engine/component.hpp"

namespace leap {

/// Plays clips into the world's sound output. `clip` with `play` is the source's own
/// sound (music); `playOneShot` adds overlapping effects. A disabled source is silent:
/// disabling it stops what it plays, and it refuses to start anything.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    /// Linear volume, 0..1.
    float volume = 1.0f;

    /// Plays `clip` from its start, replacing what `play` started before.
    void play();
    void stop();
    /// Plays `effect` once on top of anything playing.
    void playOneShot(const std::shared_ptr<const AudioClip>& effect, float volumeScale = 1.0f);
    /// True while the clip started by `play` is sounding.
    bool isPlaying() const;

    void onDisable() override;

private:
    bool canPlay() const;
    VoiceId voice_ = kNoVoice;
};

}  // namespace leap
