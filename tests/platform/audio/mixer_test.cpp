/*
 * Checks the Mixer sample by sample. Constant and ramp clips make the output predictable, so the
 * values tell which voices sounded and where in its clip a voice stood. Output is interleaved
 * stereo, with frame f at f * 2 and f * 2 + 1. The tests follow voices from play to stop or end,
 * and cover loop wrapping, volume, the limiter, refused input and one thread playing while another
 * mixes.
 */
#include "platform/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "platform/audio/clip_helpers.hpp"
#include "platform/engine/log.hpp"

namespace leap {
namespace {

using audio_testing::constantClip;
using audio_testing::rampClip;

std::vector<float> mixFrames(Mixer& mixer, std::size_t frames) {
    // -9 lies outside the mixer's output range, so a sample that mix failed to write would show up
    // in the comparisons.
    std::vector<float> out(frames * kMixerChannels, -9.0f);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(Mixer, OverlappingOneShotsAddUp) {
    Mixer mixer;
    mixer.play(constantClip("a", 0.2f, 100), 1.0f, false);
    mixer.play(constantClip("b", 0.3f, 50), 1.0f, false);

    const std::vector<float> out = mixFrames(mixer, 120);

    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    // Clip b ends after frame 49, so 0.2 + 0.3 drops to 0.2 at frame 50, then to silence at frame
    // 100 when a ends too.
    EXPECT_FLOAT_EQ(out[49 * 2], 0.5f);
    EXPECT_FLOAT_EQ(out[50 * 2], 0.2f);
    EXPECT_FLOAT_EQ(out[99 * 2 + 1], 0.2f);
    EXPECT_FLOAT_EQ(out[100 * 2], 0.0f);
    EXPECT_FLOAT_EQ(out[119 * 2 + 1], 0.0f);
}

TEST(Mixer, VolumeScalesAndStereoKeepsItsChannels) {
    Mixer mixer;
    mixer.play(std::make_shared<const AudioClip>("stereo", 2, std::vector<float>{0.4f, -0.6f}),
               0.5f, false);

    const std::vector<float> out = mixFrames(mixer, 1);

    // Both samples are halved and keep their places; a mix down to mono would make them equal.
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[1], -0.3f);
}

TEST(Mixer, StoppedVoiceIsSilentAndOthersPlayOn) {
    Mixer mixer;
    const VoiceId stopped = mixer.play(constantClip("a", 0.2f, 1000), 1.0f, true);
    const VoiceId kept = mixer.play(constantClip("b", 0.1f, 1000), 1.0f, true);
    mixFrames(mixer, 10);

    mixer.stop(stopped);

    EXPECT_FALSE(mixer.isPlaying(stopped));
    EXPECT_TRUE(mixer.isPlaying(kept));
    for (float sample : mixFrames(mixer, 20)) {
        EXPECT_FLOAT_EQ(sample, 0.1f);
    }
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(kept));
    for (float sample : mixFrames(mixer, 20)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

TEST(Mixer, LoopingVoiceWrapsSeamlesslyPastItsLength) {
    Mixer mixer;
    constexpr std::size_t kClipFrames = 100;
    const auto clip = rampClip("ramp", kClipFrames);
    const VoiceId voice = mixer.play(clip, 1.0f, true);

    // Odd block sizes make the wrap fall inside a block as well as on its edge.
    std::vector<float> out;
    // The blocks end at frames 37, 100 and 250, so the first wrap is on a block edge and the one
    // at frame 200 falls inside the last block.
    for (std::size_t block : {37u, 63u, 150u}) {
        const std::vector<float> part = mixFrames(mixer, block);
        out.insert(out.end(), part.begin(), part.end());
    }

    EXPECT_TRUE(mixer.isPlaying(voice));
    for (std::size_t frame = 0; frame < out.size() / 2; ++frame) {
        ASSERT_FLOAT_EQ(out[frame * 2], clip->sample(frame % kClipFrames, 0)) << frame;
    }
}

TEST(Mixer, OneShotEndsWhenItsClipIsUsedUp) {
    Mixer mixer;
    const VoiceId voice = mixer.play(constantClip("a", 0.25f, 100), 1.0f, false);

    mixFrames(mixer, 60);
    EXPECT_TRUE(mixer.isPlaying(voice));
    // 60 + 40 uses the 100 frames exactly, and the voice ends in this mix, not the next.
    mixFrames(mixer, 40);
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mixer.playingCount(), 0u);
    for (float sample : mixFrames(mixer, 10)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

// Headless runs only advance their voices; a mix taken afterwards must hear exactly what a
// mixer that mixed all along would, at every block size around the clips' ends.
TEST(Mixer, AdvancingWithoutMixingLeavesTheVoicesWhereMixingWould) {
    // 99 to 101 sit around the loop's 100 frames. At 250 the first round takes the loop round
    // twice, to position 50, and ends the 160-frame shot within the block.
    for (std::size_t block : {1u, 37u, 99u, 100u, 101u, 250u}) {
        SCOPED_TRACE(block);
        Mixer mixed;
        Mixer advanced;
        const auto loop = rampClip("ramp", 100);
        const auto oneShot = constantClip("shot", 0.25f, 160);
        for (Mixer* mixer : {&mixed, &advanced}) {
            mixer->play(loop, 1.0f, true);
            mixer->play(oneShot, 0.5f, false);
        }
        for (int i = 0; i < 3; ++i) {
            mixFrames(mixed, block);
            advanced.advance(block);
            EXPECT_EQ(advanced.playingCount(), mixed.playingCount()) << i;
            // Mixing 7 frames from both reveals their positions and moves both on equally, so the
            // next round starts in step.
            EXPECT_EQ(mixFrames(advanced, 7), mixFrames(mixed, 7)) << i;
        }
    }
}

TEST(Mixer, VoiceIdsAreNeverReused) {
    Mixer mixer;
    const auto clip = constantClip("a", 0.1f, 10);
    const VoiceId first = mixer.play(clip, 1.0f, false);
    mixer.stop(first);
    const VoiceId second = mixer.play(clip, 1.0f, false);

    EXPECT_NE(first, kNoVoice);
    EXPECT_NE(second, first);
    EXPECT_FALSE(mixer.isPlaying(first));
    EXPECT_TRUE(mixer.isPlaying(second));
    // Neither this id nor the next belongs to a voice; stopping them must leave the playing one
    // alone.
    mixer.stop(kNoVoice);
    mixer.stop(second + 100);
    EXPECT_TRUE(mixer.isPlaying(second));
}

TEST(Mixer, LimiterKeepsManyLoudVoicesWithinFullScale) {
    Mixer mixer;
    for (int i = 0; i < 10; ++i) {
        mixer.play(constantClip("loud", 0.7f, 10), 1.0f, false);
    }
    // Ten voices at 0.7 add up to 7.0, which the limiter must bring between its knee and 1.
    for (float sample : mixFrames(mixer, 10)) {
        EXPECT_LE(sample, 1.0f);
        EXPECT_GT(sample, Mixer::kLimiterKnee);
    }
}

TEST(Mixer, LimiterIsTransparentBelowTheKneeAndSmoothAbove) {
    struct Case {
        float in;
        float low;
        float high;
    };
    // Equal bounds ask for the input unchanged; the other rows allow a band, so -1.5 must land
    // between -1 and -0.95.
    const std::vector<Case> cases{
        {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f},     {-0.8f, -0.8f, -0.8f},  {0.85f, 0.84f, 0.85f},
        {1.0f, 0.9f, 1.0f}, {-1.5f, -1.0f, -0.95f}, {100.0f, 0.999f, 1.0f},
    };
    for (const Case& c : cases) {
        const float out = Mixer::limit(c.in);
        EXPECT_GE(out, c.low) << c.in;
        EXPECT_LE(out, c.high) << c.in;
    }
    float previous = Mixer::limit(0.0f);
    for (float in = 0.01f; in < 3.0f; in += 0.01f) {
        const float out = Mixer::limit(in);
        EXPECT_GE(out, previous) << in;
        // Inputs are 0.01 apart, so the slope may not exceed 1, with 0.0001 left for rounding.
        EXPECT_LT(out - previous, 0.0101f) << in;
        previous = out;
    }
}

TEST(Mixer, RefusesMissingOrEmptyClipsAndLogs) {
    Mixer mixer;
    const LogCapture log;

    EXPECT_EQ(mixer.play(nullptr, 1.0f, false), kNoVoice);
    EXPECT_EQ(mixer.play(constantClip("empty", 0.0f, 0), 1.0f, true), kNoVoice);

    EXPECT_TRUE(log.contains("audio: play called without a clip", LogLevel::Warning));
    EXPECT_TRUE(log.contains("audio: clip \"empty\" is empty", LogLevel::Warning));
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(Mixer, ClampsVolumeOutsideTheUnitRange) {
    struct Case {
        float volume;
        float expected;
    };
    // The expected value is 0.5 times the clamped volume: 2 and infinity become 1, while -1 and
    // NaN become 0.
    const std::vector<Case> cases{{2.0f, 0.5f},
                                  {-1.0f, 0.0f},
                                  {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                  {std::numeric_limits<float>::infinity(), 0.5f}};
    for (const Case& c : cases) {
        // A fresh mixer per case, or voices from earlier cases would add to the sample.
        Mixer mixer;
        const LogCapture log;
        mixer.play(constantClip("a", 0.5f, 4), c.volume, false);
        EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], c.expected) << c.volume;
        EXPECT_TRUE(log.contains("is outside [0, 1]", LogLevel::Warning)) << c.volume;
    }
}

TEST(Mixer, GameThreadCanPlayAndStopWhileTheAudioThreadMixes) {
    Mixer mixer;
    const auto clip = constantClip("a", 0.1f, 64);
    std::atomic<bool> done = false;
    std::thread audio([&] {
        std::vector<float> block(128 * kMixerChannels);
        while (!done) {
            mixer.mix(block.data(), 128);
            for (float sample : block) {
                // A failed ASSERT returns from the lambda only, which ends the audio thread early;
                // the join below still works.
                ASSERT_TRUE(std::isfinite(sample));
                ASSERT_LE(std::abs(sample), 1.0f);
            }
        }
    });
    for (int i = 0; i < 2000; ++i) {
        // Loops started at odd i are not stopped here. More than 80 can gather between two stopAll
        // calls, adding up to over 8 at 0.1 each, so the bound of 1 exercises the limiter too.
        const VoiceId voice = mixer.play(clip, 1.0f, i % 3 == 0);
        if (i % 2 == 0) {
            mixer.stop(voice);
        }
        if (i % 500 == 0) {
            mixer.stopAll();
        }
    }
    mixer.stopAll();
    // Has to come before the join, since the thread runs until it sees the flag. After the join,
    // this thread mixes alone.
    done = true;
    audio.join();

    for (float sample : mixFrames(mixer, 16)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

}  // namespace
}  // namespace leap
