#include "menus/sound_manager.hpp"

#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/run_fixture.hpp"

namespace leap {
namespace {

using SoundTest = RunFixture;

TEST_F(SoundTest, SavedSwitchesGateEffectsAndMusic) {
    struct Case {
        int music, effects;
        bool musicPlays, clickHeard;
    };
    // A value other than 0 or 1 leaves each switch as the row before set it.
    const Case cases[] = {{1, 1, true, true},
                          {1, 0, true, false},
                          {0, 1, false, true},
                          {7, 7, false, true},
                          {1, 1, true, true}};
    HeadlessAudioDevice& device = *world.system<AudioSystem>().headless();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.effects));
        PrefStore::setInt(keys::kIsMusicOn, c.music);
        PrefStore::setInt(keys::kIsSoundOn, c.effects);
        music->clip = sound->bgMusicHome;
        sound->setState();
        device.clearPlays();
        sound->playOnce(SoundEffects::BUTTONCLICK);
        frame();
        EXPECT_EQ(device.playCount(kButtonClickClip), c.clickHeard ? 1u : 0u);
        EXPECT_EQ(music->isPlaying(), c.musicPlays);
        EXPECT_EQ(music->enabled(), c.musicPlays);
    }
}

TEST_F(SoundTest, EveryEffectPlaysItsOwnClipOverlapping) {
    HeadlessAudioDevice& device = *world.system<AudioSystem>().headless();
    device.clearPlays();
    for (SoundEffects effect :
         {SoundEffects::BUTTONCLICK, SoundEffects::JUMP, SoundEffects::LEVELFAIL,
          SoundEffects::LEVELCOMPLETE, SoundEffects::BUTTONCLICK}) {
        sound->playOnce(effect);
    }
    frame();
    EXPECT_EQ(device.playCount(kButtonClickClip), 2u);
    EXPECT_EQ(device.playCount(kJumpClip), 1u);
    EXPECT_EQ(device.playCount(kDeathClip), 1u);
    EXPECT_EQ(device.playCount(kLevelCompleteClip), 1u);
}

}  // namespace
}  // namespace leap
