/*
 * Drives a HeadlessAudioDevice with constant clips and checks its two sides: the log of accepted
 * plays and the mixed sound that pull returns. The log outlives the voices, so stopping them
 * leaves the records in place, while isPlaying and isSilent follow the voices themselves.
 */
#include "platform/audio/headless_audio_device.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/clip_helpers.hpp"

namespace leap {
namespace {

using audio_testing::constantClip;

TEST(HeadlessAudioDevice, IsSilentWhenNothingPlayed) {
    HeadlessAudioDevice device;

    EXPECT_TRUE(device.plays().empty());
    EXPECT_TRUE(device.isSilent());
    for (float sample : device.pull(256)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

TEST(HeadlessAudioDevice, RecordsPlaysInOrderWithTheirGameTime) {
    double now = 1.5;
    // The clock is called at each play and reads `now` by reference, so changing the variable
    // between calls moves the recorded time.
    HeadlessAudioDevice device([&now] { return now; });

    const VoiceId music = device.play(constantClip("bgMusicHome", 0.1f, 1000), 0.8f, true);
    now = 2.25;
    const VoiceId jump = device.play(constantClip("jump", 0.1f, 100), 1.0f, false);
    device.play(constantClip("jump", 0.1f, 100), 0.5f, false);

    ASSERT_EQ(device.plays().size(), 3u);
    const PlayRecord& first = device.plays()[0];
    EXPECT_EQ(first.clipName, "bgMusicHome");
    EXPECT_TRUE(first.loop);
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    EXPECT_DOUBLE_EQ(first.gameTime, 1.5);
    EXPECT_EQ(first.sequence, 0u);
    EXPECT_EQ(first.voice, music);

    const PlayRecord& second = device.plays()[1];
    EXPECT_EQ(second.clipName, "jump");
    EXPECT_FALSE(second.loop);
    EXPECT_DOUBLE_EQ(second.gameTime, 2.25);
    EXPECT_EQ(second.sequence, 1u);
    EXPECT_EQ(second.voice, jump);
    EXPECT_EQ(device.plays()[2].sequence, 2u);

    EXPECT_EQ(device.playCount("jump"), 2u);
    EXPECT_EQ(device.playCount("death"), 0u);
    // Nothing has been pulled or stopped yet, so the voices still count as sounding.
    EXPECT_FALSE(device.isSilent());
}

TEST(HeadlessAudioDevice, RefusedPlaysAreNotRecorded) {
    HeadlessAudioDevice device;

    // A null clip and one without frames start no voice, so they must leave no record either.
    EXPECT_EQ(device.play(nullptr, 1.0f, false), kNoVoice);
    EXPECT_EQ(device.play(constantClip("empty", 0.0f, 0), 1.0f, false), kNoVoice);

    EXPECT_TRUE(device.plays().empty());
    EXPECT_TRUE(device.isSilent());
}

TEST(HeadlessAudioDevice, PullMixesAtTheVolumePlayedUntilTheOneShotEnds) {
    HeadlessAudioDevice device;
    const VoiceId voice = device.play(constantClip("click", 0.5f, 100), 0.5f, false);

    const std::vector<float> sound = device.pull(100);
    // Clip value 0.5 at volume 0.5 gives 0.25.
    for (float sample : sound) {
        EXPECT_FLOAT_EQ(sample, 0.25f);
    }
    // The pull took exactly the clip's 100 frames; the voice ends with them, not on the next pull.
    EXPECT_FALSE(device.isPlaying(voice));
    EXPECT_TRUE(device.isSilent());
    for (float sample : device.pull(10)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

TEST(HeadlessAudioDevice, StoppingFallsSilentButKeepsTheRecords) {
    HeadlessAudioDevice device;
    const VoiceId music = device.play(constantClip("bgMusicGame", 0.3f, 50), 1.0f, true);
    device.play(constantClip("jump", 0.3f, 500), 1.0f, false);

    device.stop(music);
    EXPECT_FALSE(device.isPlaying(music));
    // Stopping the music leaves the jump's voice sounding.
    EXPECT_FALSE(device.isSilent());
    device.stopAll();

    EXPECT_TRUE(device.isSilent());
    EXPECT_EQ(device.plays().size(), 2u);
    for (float sample : device.pull(64)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

TEST(HeadlessAudioDevice, ClearingRecordsKeepsCountingSequence) {
    HeadlessAudioDevice device;
    device.play(constantClip("jump", 0.1f, 10), 1.0f, false);
    device.clearPlays();

    device.play(constantClip("death", 0.1f, 10), 1.0f, false);

    ASSERT_EQ(device.plays().size(), 1u);
    EXPECT_EQ(device.plays()[0].clipName, "death");
    // Clearing drops record 0 but not the counter, so a number is not handed out twice.
    EXPECT_EQ(device.plays()[0].sequence, 1u);
}

}  // namespace
}  // namespace leap
