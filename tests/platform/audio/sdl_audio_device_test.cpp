#include "platform/audio/sdl_audio_device.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/clip_helpers.hpp"
#include "platform/engine/log.hpp"

namespace leap {
namespace {

using audio_testing::constantClip;

/// Points SDL at one audio driver for the life of the object.
class AudioDriverOverride final {
public:
    explicit AudioDriverOverride(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            previous_ = old;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    AudioDriverOverride(const AudioDriverOverride&) = delete;
    AudioDriverOverride& operator=(const AudioDriverOverride&) = delete;

private:
    std::optional<std::string> previous_;
};

TEST(SdlAudioDevice, OpensOnTheDummyDriverAndClosesCleanly) {
    const AudioDriverOverride driver("dummy");
    // Twice over: closing must release SDL's audio so a later device can open again.
    for (int round = 0; round < 2; ++round) {
        SdlAudioDevice device;
        ASSERT_TRUE(device.isOpen()) << round;
        EXPECT_EQ(device.driverName(), "dummy");

        const VoiceId music = device.play(constantClip("bgMusicHome", 0.2f, 4410), 1.0f, true);
        EXPECT_NE(music, kNoVoice);
        EXPECT_TRUE(device.isPlaying(music));
        device.stop(music);
        EXPECT_FALSE(device.isPlaying(music));
        device.play(constantClip("jump", 0.2f, 44100), 1.0f, false);
    }
}

TEST(SdlAudioDevice, AudioThreadPullsVoicesFromTheMixer) {
    const AudioDriverOverride driver("dummy");
    SdlAudioDevice device;
    ASSERT_TRUE(device.isOpen());

    const VoiceId click = device.play(constantClip("buttonClick", 0.2f, 64), 1.0f, false);

    // The dummy driver runs the callback on its own thread; the one-shot ends once it is
    // pulled. The deadline only guards against a hang and is far beyond one callback.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (device.isPlaying(click) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(device.isPlaying(click));
}

TEST(SdlAudioDevice, StaysSilentWhenNoDeviceCanOpen) {
    const AudioDriverOverride driver("no-such-driver");
    const LogCapture log;

    SdlAudioDevice device;

    EXPECT_FALSE(device.isOpen());
    EXPECT_TRUE(device.driverName().empty());
    EXPECT_TRUE(log.contains("audio: cannot", LogLevel::Warning));
    const VoiceId voice = device.play(constantClip("jump", 0.2f, 100), 1.0f, false);
    EXPECT_EQ(voice, kNoVoice);
    EXPECT_FALSE(device.isPlaying(voice));
    device.stopAll();
}

}  // namespace
}  // namespace leap
