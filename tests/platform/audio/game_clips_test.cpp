/*
 * Checks the synthesised game clips by measuring them: length, channel count, peak, pitch, quiet
 * edges and a smooth loop. A table gives each clip's kind and length bounds and drives several of
 * the tests, while small helpers fetch a shared clip by name, split out a channel and estimate
 * pitch.
 */
#include "platform/audio/game_clips.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/log.hpp"

namespace leap {
namespace {

// Music is expected in stereo and effects in mono, so `music` sets the channel count as well as
// which edge test applies.
struct ClipCase {
    std::string_view name;
    bool music;
    double minSeconds;
    double maxSeconds;
};

const std::vector<ClipCase> kClips{
    {kButtonClickClip, false, 0.05, 0.3}, {kJumpClip, false, 0.15, 0.6},
    {kDeathClip, false, 0.4, 1.5},        {kLevelCompleteClip, false, 0.8, 2.5},
    {kHomeMusicClip, true, 8.0, 16.0},    {kGameMusicClip, true, 8.0, 16.0},
};

const AudioClip& gameClip(std::string_view name) {
    const auto found = makeGameClips().find(name);
    EXPECT_NE(found, makeGameClips().end()) << name;
    return *found->second;
}

std::vector<float> channel(const AudioClip& clip, int which) {
    std::vector<float> out(clip.frames());
    for (std::size_t frame = 0; frame < clip.frames(); ++frame) {
        out[frame] = clip.sample(frame, which);
    }
    return out;
}

/// Average pitch in Hz over a stretch of a mono clip, from its zero crossings.
double pitchBetween(const AudioClip& clip, double from, double to) {
    const auto first = static_cast<std::size_t>(from * kAudioSampleRate);
    const auto last = static_cast<std::size_t>(to * kAudioSampleRate);
    int crossings = 0;
    for (std::size_t frame = first + 1; frame < last; ++frame) {
        // A sample of exactly zero counts with the positive side, so a wave that lands on zero
        // while crossing is counted once.
        crossings += (clip.sample(frame - 1, 0) < 0.0f) != (clip.sample(frame, 0) < 0.0f);
    }
    // A cycle crosses zero twice: 80 crossings in 0.04 s give 80 / 2 / 0.04 = 1000 Hz. In a window
    // that short, one crossing is worth 12.5 Hz.
    return crossings / 2.0 / (to - from);
}

TEST(GameClips, EveryClipIsThereWithAPlausibleLengthAndPeak) {
    // With equal sizes and each table name found below, no clip can exist that the table leaves
    // out.
    EXPECT_EQ(makeGameClips().size(), kClips.size());
    for (const ClipCase& c : kClips) {
        const AudioClip& clip = gameClip(c.name);
        EXPECT_EQ(clip.name(), c.name);
        EXPECT_EQ(clip.channels(), c.music ? 2 : 1) << c.name;
        EXPECT_GE(clip.lengthSeconds(), c.minSeconds) << c.name;
        EXPECT_LE(clip.lengthSeconds(), c.maxSeconds) << c.name;

        float loudest = 0.0f;
        for (float sample : clip.samples()) {
            // std::max keeps its first argument when the second is NaN, so without this check a
            // NaN would slip past the peak test.
            ASSERT_TRUE(std::isfinite(sample)) << c.name;
            loudest = std::max(loudest, std::abs(sample));
        }
        EXPECT_NEAR(loudest, kGameClipPeak, 1e-4f) << c.name;
    }
}

TEST(GameClips, AreBuiltOnceAndShared) {
    const AudioClipMap& first = makeGameClips();
    const AudioClipMap& second = makeGameClips();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.find(kJumpClip)->second, second.find(kJumpClip)->second);
}

TEST(GameClips, SynthesisIsDeterministic) {
    for (const ClipCase& c : kClips) {
        const auto fresh = synthesizeGameClip(c.name);
        ASSERT_NE(fresh, nullptr) << c.name;
        // A different object shows that the samples were computed again and not fetched from the
        // shared map.
        EXPECT_NE(fresh.get(), &gameClip(c.name)) << c.name;
        EXPECT_EQ(fresh->samples(), gameClip(c.name).samples()) << c.name;
    }
}

TEST(GameClips, UnknownNameGivesNoClipAndLogs) {
    const LogCapture log;
    EXPECT_EQ(synthesizeGameClip("bgMusicMenu"), nullptr);
    EXPECT_TRUE(log.contains("audio: no game clip named \"bgMusicMenu\"", LogLevel::Warning));
}

TEST(GameClips, EffectsStartAndEndQuietlySoTheyDoNotClick) {
    for (const ClipCase& c : kClips) {
        if (c.music) {
            continue;
        }
        // Effects are mono, so channel 0 is the whole clip.
        const std::vector<float> samples = channel(gameClip(c.name), 0);
        EXPECT_LT(std::abs(samples.front()), 0.01f) << c.name;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << c.name;
    }
}

TEST(GameClips, MusicWrapsFromEndToStartWithoutAJump) {
    // A cut loop shows up as one step far larger than its neighbours; a seamless one moves
    // across the wrap like anywhere else.
    constexpr std::size_t kNeighbours = 8;
    for (const ClipCase& c : kClips) {
        if (!c.music) {
            continue;
        }
        for (int side : {0, 1}) {
            const std::vector<float> x = channel(gameClip(c.name), side);
            const std::size_t n = x.size();
            float neighbourStep = 0.0f;
            // Covers the first 8 and last 8 steps: i = 1 compares x[1] with x[0] and x[n - 1] with
            // x[n - 2]. The step across the wrap is not among them.
            for (std::size_t i = 1; i <= kNeighbours; ++i) {
                neighbourStep = std::max(
                    {neighbourStep, std::abs(x[i] - x[i - 1]), std::abs(x[n - i] - x[n - i - 1])});
            }
            const float wrapStep = std::abs(x.front() - x.back());
            EXPECT_LE(wrapStep, neighbourStep) << c.name << " channel " << side;
        }
    }
}

TEST(GameClips, JumpRisesAndDeathFalls) {
    const AudioClip& jump = gameClip(kJumpClip);
    // Compares a late stretch with the start: more than double is over an octave up, and the death
    // clip must likewise fall by over an octave.
    EXPECT_GT(pitchBetween(jump, 0.12, 0.16), 2.0 * pitchBetween(jump, 0.0, 0.04));

    const AudioClip& death = gameClip(kDeathClip);
    EXPECT_LT(pitchBetween(death, 0.6, 0.75), 0.5 * pitchBetween(death, 0.0, 0.15));
}

}  // namespace
}  // namespace leap
