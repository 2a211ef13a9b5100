/*
 * Checks that the saved music and effects switches decide what is heard, and that the settings
 * toggles write those switches. The sound manager reads the preferences in setState, and the
 * headless audio device counts the plays of a clip, so the tests can look at what reached the
 * output. The settings test runs the whole path: a press flips a toggle, its listener calls the
 * settings menu, and the preference and the audio source change with it.
 */
#include "menus/sound_manager.hpp"

#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/run_fixture.hpp"
#include "menus/settings_menu.hpp"
#include "platform/ui/toggle.hpp"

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
        // Cleared after the switches are applied, so that the click below is the one play counted.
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
    // The button click is listed twice, so its count of 2 shows that a repeat within the same
    // frame is neither dropped nor merged.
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

TEST_F(SoundTest, SettingsTogglesSaveTheSwitchesAndApplyThem) {
    GameObject& screen = world.createObject("Settings", &canvasObject->transform());
    screen.addComponent<RectTransform>().setSizeDelta({600.0f, 600.0f});
    // Kept inactive while the toggles and fields are wired; it is activated further down, once the
    // saved value is in place.
    screen.setActive(false);
    auto& settings = screen.addComponent<SettingsMenu>();
    const auto toggle = [&](const std::string& name, float y) -> Toggle& {
        GameObject& object = world.createObject(name, &screen.transform());
        auto& rect = object.addComponent<RectTransform>();
        // The two toggles sit 200 units apart and are 120 high, which leaves a gap of 80, so a
        // press on one cannot land on the other.
        rect.setSizeDelta({120.0f, 120.0f});
        rect.setAnchoredPosition({0.0f, y});
        object.addComponent<Image>();
        return object.addComponent<Toggle>();
    };
    Toggle& musicToggle = toggle("Music", 100.0f);
    Toggle& effectsToggle = toggle("Effects", -100.0f);
    // Both toggles start on, so the effects toggle can be off later only because the saved 0 was
    // read.
    musicToggle.setIsOnWithoutNotify(true);
    effectsToggle.setIsOnWithoutNotify(true);
    // The new value is not passed on, so toggleMusic has to work out the state without it.
    musicToggle.onValueChanged().addListener([&](bool) { settings.toggleMusic(); });
    effectsToggle.onValueChanged().addListener([&](bool) { settings.toggleSFX(); });
    settings.musicToggle = musicToggle;
    settings.SFXToggle = effectsToggle;
    settings.musicOn = world.createObject("MusicOn", &screen.transform());

    music->clip = sound->bgMusicHome;
    PrefStore::setInt(keys::kIsSoundOn, 0);
    screen.setActive(true);
    frame();
    EXPECT_FALSE(effectsToggle.isOn()) << "the saved switch reaches the toggle";
    EXPECT_FALSE(sfx->enabled());

    // The toggle was on, so the first press turns music off and saves 0; the second brings back 1
    // and the music plays again.
    press("Canvas/Settings/Music");
    EXPECT_FALSE(musicToggle.isOn());
    EXPECT_EQ(PrefStore::getInt(keys::kIsMusicOn), 0);
    EXPECT_FALSE(settings.musicOn->activeSelf());
    EXPECT_FALSE(music->enabled());
    press("Canvas/Settings/Music");
    EXPECT_EQ(PrefStore::getInt(keys::kIsMusicOn), 1);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace leap
