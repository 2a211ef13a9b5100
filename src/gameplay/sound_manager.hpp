#pragma once

#include <memory>

#include "core/singleton.hpp"
#include "gameplay/sound_effects.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class AudioClip;
class AudioSource;

/// Owns the game's two sound sources: `bg` for the music of the menus and of a run, `sfx`
/// for one-shot effects, each switched on or off by the saved sound settings.
class SoundManager final : public Singleton<SoundManager> {
public:
    std::shared_ptr<const AudioClip> buttonClick;
    std::shared_ptr<const AudioClip> jump;
    std::shared_ptr<const AudioClip> death;
    std::shared_ptr<const AudioClip> levelComplete;
    std::shared_ptr<const AudioClip> bgMusicGame;
    std::shared_ptr<const AudioClip> bgMusicHome;
    Ref<AudioSource> sfx;
    Ref<AudioSource> bg;

    /// Applies the saved switches each time the manager becomes active.
    void onEnable() override;

    /// Plays the effect once on `sfx`, over any effect already playing; silent while
    /// effects are off.
    void playOnce(SoundEffects sound);
    /// Enables or disables each source; turning music on plays `bg`'s clip from its start.
    void updateState(bool music, bool effects);
    /// Reads the saved switches "isMusicOn" and "isSoundOn" (1 on, 0 off, any other value
    /// leaves the switch as it was) and applies them.
    void setState();

private:
    bool isMusicOn = true;
    bool isSFXOn = true;
};

/// The click every button of `world` makes.
void playButtonClick(World& world);

}  // namespace leap
