/*
 * Plays game clips through AudioSource components and reads the result from a headless device,
 * which keeps a record of the plays it was given. A source reaches the device through the world's
 * AudioSystem, so each test adds that system before it starts a sound. The last test swaps the
 * device while sounds are under way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/audio/headless_audio_device.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(AudioSource, MusicLoopsAndOneShotsOverlapOnTheHeadlessOutput) {
    World world;
    world.addSystem<AudioSystem>();
    const AudioClipMap& clips = makeGameClips();
    auto& music = world.createObject("bg").addComponent<AudioSource>();
    music.clip = clips.find(kGameMusicClip)->second;
    music.loop = true;
    music.play();
    auto& effects = world.createObject("sfx").addComponent<AudioSource>();
    effects.playOneShot(clips.find(kJumpClip)->second);
    effects.playOneShot(clips.find(kJumpClip)->second);

    HeadlessAudioDevice& device = *world.system<AudioSystem>().headless();
    // Both one-shots come from the same source, and the second must not replace or swallow the
    // first.
    EXPECT_EQ(device.playCount(kJumpClip), 2u);
    // This is 20 s of world time in steps of 1/60 s.
    for (int i = 0; i < 60 * 20; ++i) {
        world.step(kFrame);
    }
    EXPECT_TRUE(music.isPlaying()) << "a looping clip outlives its own length";
    EXPECT_FALSE(device.isSilent());
}

TEST(AudioSource, ADisabledSourceIsSilentAndDisablingStopsIt) {
    World world;
    world.addSystem<AudioSystem>();
    const AudioClipMap& clips = makeGameClips();
    auto& music = world.createObject("bg").addComponent<AudioSource>();
    music.clip = clips.find(kHomeMusicClip)->second;
    music.loop = true;
    music.play();
    // Disabling stops the looping voice at once, without a step.
    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    music.play();
    music.playOneShot(clips.find(kButtonClickClip)->second);
    HeadlessAudioDevice& device = *world.system<AudioSystem>().headless();
    EXPECT_TRUE(device.isSilent());
    // The one recorded play is the music from before disabling; the two calls on the disabled
    // source must not reach the device.
    EXPECT_EQ(device.plays().size(), 1u);
}

TEST(AudioSource, MusicStartedBeforeTheSoundCardGoesOnOnIt) {
    World world;
    world.addSystem<AudioSystem>();
    AudioSource* sources[2] = {};
    // Index 0 is looping music and index 1 a one-shot effect, the two kinds that a device change
    // treats differently.
    for (const auto& [index, clip] : {std::pair{0, kHomeMusicClip}, std::pair{1, kJumpClip}}) {
        sources[index] = &world.createObject(std::string(clip)).addComponent<AudioSource>();
        sources[index]->clip = makeGameClips().find(clip)->second;
        sources[index]->loop = index == 0;
        sources[index]->play();
    }
    const AudioSource& music = *sources[0];
    world.step(kFrame);

    auto card = std::make_unique<HeadlessAudioDevice>();
    // Taken before the move, because card is null afterwards; the device itself stays at the same
    // address under its new owner.
    const HeadlessAudioDevice& installed = *card;
    world.system<AudioSystem>().setDevice(std::move(card));
    EXPECT_TRUE(music.isPlaying());
    // The looping clip is started once on the new device, without another play() from the test.
    EXPECT_EQ(installed.playCount(kHomeMusicClip), 1u);
    EXPECT_EQ(installed.playCount(kJumpClip), 0u) << "an effect under way is not replayed";
}

}  // namespace
}  // namespace leap
