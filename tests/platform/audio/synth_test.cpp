/*
 * Renders notes into sample buffers and checks the sound mostly by its loudness in chosen time
 * windows, not by exact waveforms. A test builds a synth from a length in seconds, a channel count
 * and a loop flag, adds notes, and reads windows back through peak, which relies on frameAt to
 * turn times into frames.
 */
#include "platform/audio/synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace leap {
namespace {

// Rounds to the nearest frame, because a product that lands just below a whole number would lose a
// frame if truncated.
std::size_t frameAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kAudioSampleRate));
}

/// Loudest magnitude of channel `channel` between two times.
float peak(const Synth& synth, double from, double to, int channel = 0) {
    float loudest = 0.0f;
    const auto channels = static_cast<std::size_t>(synth.channels());
    // The window is half open and clipped to the synth's end, so an empty one yields 0. Samples
    // are interleaved: in stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7.
    for (std::size_t frame = frameAt(from); frame < std::min(frameAt(to), synth.frames());
         ++frame) {
        loudest = std::max(
            loudest,
            std::abs(synth.samples()[frame * channels + static_cast<std::size_t>(channel)]));
    }
    return loudest;
}

TEST(Synth, MidiNotesFollowEqualTemperament) {
    struct Case {
        int note;
        float hz;
    };
    // Twelve notes up doubles the frequency, and note 60 gives 440 * 2^(-9/12) = 261.626 Hz.
    for (const Case& c : std::vector<Case>{
             {69, 440.0f}, {81, 880.0f}, {57, 220.0f}, {60, 261.626f}, {64, 329.628f}}) {
        EXPECT_NEAR(Synth::midiToHz(c.note), c.hz, 0.01f) << c.note;
    }
}

TEST(Synth, EnvelopeShapesTheNote) {
    Synth synth(0.5, 1, false);
    synth.add({.duration = 0.2,
               .frequency = 1000.0f,
               .gain = 1.0f,
               .envelope = {.attack = 0.01f, .decay = 0.02f, .sustain = 0.5f, .release = 0.05f}});

    // Attack ends at 0.01 s, decay at 0.03 s, the held level at 0.2 s and the release at 0.25 s.
    // At 1000 Hz a cycle takes 1 ms, so even this 2 ms window meets crests.
    EXPECT_LT(peak(synth, 0.0, 0.002), 0.25f);
    EXPECT_NEAR(peak(synth, 0.009, 0.012), 1.0f, 0.03f);
    EXPECT_NEAR(peak(synth, 0.05, 0.2), 0.5f, 0.01f);
    // A straight fall from 0.5 would still stand at 0.1 here, so the bound needs a release that
    // drops faster at first.
    EXPECT_LT(peak(synth, 0.24, 0.25), 0.05f);
    EXPECT_EQ(peak(synth, 0.251, 0.5), 0.0f);
}

TEST(Synth, SoundPastTheEndWrapsOnlyWhenLooping) {
    for (bool loop : {false, true}) {
        Synth synth(1.0, 1, loop);
        synth.add(
            {.start = 0.9,
             .duration = 0.3,
             .frequency = 500.0f,
             .envelope = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f}});

        // The note runs to 1.2 s in a 1.0 s buffer, so looping puts its last 0.2 s at the front.
        EXPECT_GT(peak(synth, 0.9, 1.0), 0.4f) << loop;
        if (loop) {
            EXPECT_GT(peak(synth, 0.0, 0.2), 0.4f);
            EXPECT_EQ(peak(synth, 0.21, 0.89), 0.0f);
        } else {
            EXPECT_EQ(peak(synth, 0.0, 0.89), 0.0f);
        }
    }
}

TEST(Synth, SequencePlacesNotesStepAfterStepAndRestsAreSilent) {
    Synth synth(0.5, 1, false);
    const std::vector<SequenceStep> steps{{60, 1}, {Synth::kRest, 1}, {64, 2}};

    const double end = synth.addSequence(
        0.0, 0.1, steps,
        {.envelope = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.005f}});

    EXPECT_DOUBLE_EQ(end, 0.4);
    EXPECT_GT(peak(synth, 0.0, 0.09), 0.4f);
    // Exact silence means the first note's 5 ms release must finish inside its own step, not spill
    // into the rest.
    EXPECT_EQ(peak(synth, 0.1, 0.2), 0.0f);
    EXPECT_GT(peak(synth, 0.2, 0.36), 0.4f);
    EXPECT_EQ(peak(synth, 0.4, 0.5), 0.0f);
}

TEST(Synth, PanPlacesANoteBetweenTheChannels) {
    struct Case {
        float pan;
        float left;
        float right;
    };
    // Power stays constant across the pan: 0.5² + 0.5² = 0.5 in the centre, and 0.707² = 0.5 at
    // either side.
    for (const Case& c :
         std::vector<Case>{{-1.0f, 0.707f, 0.0f}, {0.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.707f}}) {
        Synth synth(0.2, 2, false);
        synth.add(
            {.duration = 0.2,
             .frequency = 400.0f,
             .gain = 0.5f,
             .pan = c.pan,
             .envelope = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f}});
        EXPECT_NEAR(peak(synth, 0.0, 0.2, 0), c.left, 0.01f) << c.pan;
        EXPECT_NEAR(peak(synth, 0.0, 0.2, 1), c.right, 0.01f) << c.pan;
    }
}

TEST(Synth, LowPassTamesHighNotesMoreThanLowOnes) {
    auto filteredPeak = [](float hz) {
        Synth synth(0.3, 1, false);
        synth.add(
            {.duration = 0.3,
             .frequency = hz,
             .gain = 1.0f,
             .envelope = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f}});
        synth.lowPass(1000.0f);
        // Starting at 0.1 s leaves out the filter's settling at the onset.
        return peak(synth, 0.1, 0.3);
    };

    EXPECT_GT(filteredPeak(100.0f), 0.95f);
    EXPECT_LT(filteredPeak(10000.0f), 0.02f);
}

TEST(Synth, NormaliseSetsThePeakAndLeavesSilenceAlone) {
    Synth loud(0.1, 2, false);
    loud.add({.duration = 0.1,
              .frequency = 300.0f,
              .waveform = Waveform::Square,
              .gain = 3.0f,
              .envelope = {}});
    loud.normalise(0.5f);
    EXPECT_FLOAT_EQ(peak(loud, 0.0, 0.1, 0), 0.5f);

    Synth silent(0.1, 1, false);
    silent.normalise(0.5f);
    EXPECT_EQ(peak(silent, 0.0, 0.1), 0.0f);
}

TEST(Synth, BuildHandsTheSamplesToANamedClip) {
    Synth synth(0.25, 2, true);
    synth.add({.duration = 0.1, .waveform = Waveform::Noise, .envelope = {}});
    // Copied before build, which leaves the synth with no frames to compare against.
    const std::vector<float> samples = synth.samples();

    const auto clip = synth.build("noise");

    EXPECT_EQ(clip->name(), "noise");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), frameAt(0.25));
    EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 0.25);
    EXPECT_EQ(clip->samples(), samples);
    EXPECT_EQ(synth.frames(), 0u);
}

}  // namespace
}  // namespace leap
