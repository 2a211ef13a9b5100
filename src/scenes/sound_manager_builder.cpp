/*
 * Creates the sound manager with a child object for music and another for effects, and fills its
 * clips by name from the game's clip map. Nothing is played here; the music source is just left
 * holding the home music.
 */
#include "scenes/sound_manager_builder.hpp"

#include <string_view>

#include "gameplay/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/engine/world.hpp"

namespace leap {

SoundManager& buildSoundManager(World& world) {
    GameObject& object = world.createObject("SoundManager");
    auto& sound = object.addComponent<SoundManager>();
    const AudioClipMap& clips = makeGameClips();
    // A name absent from the map gives a null clip instead of an error, so a missing sound does
    // not stop the scene from being built.
    const auto clip = [&clips](std::string_view name) {
        const auto found = clips.find(name);
        return found != clips.end() ? found->second : nullptr;
    };
    sound.buttonClick = clip(kButtonClickClip);
    sound.jump = clip(kJumpClip);
    sound.death = clip(kDeathClip);
    sound.levelComplete = clip(kLevelCompleteClip);
    sound.bgMusicGame = clip(kGameMusicClip);
    sound.bgMusicHome = clip(kHomeMusicClip);
    auto& music = world.createObject("Music", &object.transform()).addComponent<AudioSource>();
    music.loop = true;
    music.volume = 0.55f;
    music.clip = sound.bgMusicHome;
    sound.bg = music;
    sound.sfx = world.createObject("Effects", &object.transform()).addComponent<AudioSource>();
    return sound;
}

}  // namespace leap
