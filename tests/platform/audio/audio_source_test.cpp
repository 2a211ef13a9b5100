#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(AudioSource, MusicLoopsAndOneShotsOverlapOnTheHeadlessOutput) {
    World world;
    const AudioClipMap& clips = makeGameClips();
    auto& music = world.createObject("bg").addComponent<AudioSource>();
    music.clip = clips.find(kGameMusicClip)->second;
    music.loop = true;
    music.play();
    auto& effects = world.createObject("sfx").addComponent<AudioSource>();
    effects.playOneShot(clips.find(kJumpClip)->second);
    effects.playOneShot(clips.find(kJumpClip)->second);

    HeadlessAudioDevice& device = *world.system<AudioSystem>().headless();
    EXPECT_EQ(device.playCount(kJumpClip), 2u);
    for (int i = 0; i < 60 * 20; ++i) {
        world.step(kFrame);
    }
    EXPECT_TRUE(music.isPlaying()) << "a looping clip outlives its own length";
    EXPECT_FALSE(device.isSilent());
}

TEST(AudioSource, ADisabledSourceIsSilentAndDisablingStopsIt) {
    World world;
    const AudioClipMap& clips = makeGameClips();
    auto& music = world.createObject("bg").addComponent<AudioSource>();
    music.clip = clips.find(kHomeMusicClip)->second;
    music.loop = true;
    music.play();
    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    music.play();
    music.playOneShot(clips.find(kButtonClickClip)->second);
    HeadlessAudioDevice& device = *world.system<AudioSystem>().headless();
    EXPECT_TRUE(device.isSilent());
    EXPECT_EQ(device.plays().size(), 1u);
}

}  // namespace
}  // namespace leap
