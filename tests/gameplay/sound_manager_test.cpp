/*
 * Checks that the saved music and effects switches decide what is heard, and that the settings
 * toggles write those switches and apply them at once. Effects are counted by clip on a headless
 * audio device after a frame has run, while music is judged by the state of its audio source.
 */
#include "gameplay/sound_manager.hpp"

#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "menus/settings_menu.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/ui/toggle.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

class SoundTest : public ::testing::Test {
protected:
    test::GameHarness game;
    // These references point into the harness, so game must stay declared before them: members are
    // built in declaration order.
    SoundManager& sound = game.sound();
    AudioSource& music = game.music();
};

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
    HeadlessAudioDevice& device = game.audio();
    // The rows share one sound manager and their order matters: 7/7 follows 0/1, so music must
    // stay off and effects on. Moving that row would change what it expects.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.effects));
        game.services().prefs().setInt(keys::kIsMusicOn, c.music);
        game.services().prefs().setInt(keys::kIsSoundOn, c.effects);
        music.clip = sound.bgMusicHome;
        sound.setState();
        device.clearPlays();
        sound.playOnce(SoundEffects::BUTTONCLICK);
        game.frames();
        EXPECT_EQ(device.playCount(kButtonClickClip), c.clickHeard ? 1u : 0u);
        EXPECT_EQ(music.isPlaying(), c.musicPlays);
        EXPECT_EQ(music.enabled(), c.musicPlays);
    }
}

// No frame runs between the calls, and the button click is played twice. Its count of 2 shows that
// a later effect does not replace an earlier one.
TEST_F(SoundTest, EveryEffectPlaysItsOwnClipOverlapping) {
    HeadlessAudioDevice& device = game.audio();
    device.clearPlays();
    for (SoundEffects effect :
         {SoundEffects::BUTTONCLICK, SoundEffects::JUMP, SoundEffects::LEVELFAIL,
          SoundEffects::LEVELCOMPLETE, SoundEffects::BUTTONCLICK}) {
        sound.playOnce(effect);
    }
    game.frames();
    EXPECT_EQ(device.playCount(kButtonClickClip), 2u);
    EXPECT_EQ(device.playCount(kJumpClip), 1u);
    EXPECT_EQ(device.playCount(kDeathClip), 1u);
    EXPECT_EQ(device.playCount(kLevelCompleteClip), 1u);
}

TEST_F(SoundTest, SettingsTogglesSaveTheSwitchesAndApplyThem) {
    SettingsMenu& settings = *game.menu().settingsMenu;
    Toggle& musicToggle = *settings.musicToggle;
    Toggle& effectsToggle = *settings.SFXToggle;
    constexpr const char* kMusicToggle = "Canvas/SettingsScreen/Panel/MusicToggle";

    music.clip = sound.bgMusicHome;
    // Saved as off before the settings screen opens, because opening it is what must carry the
    // value to the toggle.
    game.services().prefs().setInt(keys::kIsSoundOn, 0);
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    EXPECT_FALSE(effectsToggle.isOn()) << "the saved switch reaches the toggle";
    EXPECT_FALSE(game.sfx().enabled());

    ASSERT_TRUE(game.press(kMusicToggle));
    EXPECT_FALSE(musicToggle.isOn());
    EXPECT_EQ(game.services().prefs().getInt(keys::kIsMusicOn), 0);
    EXPECT_FALSE(settings.musicOn->activeSelf());
    EXPECT_FALSE(music.enabled());
    ASSERT_TRUE(game.press(kMusicToggle));
    EXPECT_EQ(game.services().prefs().getInt(keys::kIsMusicOn), 1);
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace
}  // namespace leap
