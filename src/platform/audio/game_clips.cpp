/*
 * Synthesises the game's effects and music from notes instead of loading recordings. Each builder
 * fills a Synth with notes and hands it to finish(), which filters, levels and names the clip. The
 * two music builders lay melody, bass, chords and drums on a shared grid of eighth-note steps.
 * kBuilders ties names to builders: makeGameClips() runs them all once and shares the result,
 * while synthesizeGameClip() runs a single one again.
 */
#include "platform/audio/game_clips.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth.hpp"
#include "platform/engine/log.hpp"

namespace leap {
namespace {

using Steps = std::vector<SequenceStep>;

// Effects are mono; music is stereo so its parts can sit apart.
constexpr int kEffectChannels = 1;
constexpr int kMusicChannels = 2;

// Normalising follows the filter because filtering changes the peak; in the other order clips
// would miss kGameClipPeak.
std::shared_ptr<const AudioClip> finish(Synth& synth, std::string_view name, float cutoffHz) {
    synth.lowPass(cutoffHz);
    synth.normalise(kGameClipPeak);
    return synth.build(std::string(name));
}

std::shared_ptr<const AudioClip> buttonClick() {
    Synth synth(0.12, kEffectChannels, false);
    synth.add({.duration = 0.03,
               .frequency = 900.0f,
               .endFrequency = 500.0f,
               .gain = 0.8f,
               .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.2f, .release = 0.05f}});
    // A very short burst of noise at a tenth of the tone's gain adds a tick to the start of the
    // click.
    synth.add(
        {.duration = 0.005,
         .waveform = Waveform::Noise,
         .gain = 0.08f,
         .envelope = {.attack = 0.001f, .decay = 0.004f, .sustain = 0.0f, .release = 0.005f}});
    return finish(synth, kButtonClickClip, 5000.0f);
}

std::shared_ptr<const AudioClip> jump() {
    Synth synth(0.32, kEffectChannels, false);
    // Duration plus release is 0.16 + 0.12 = 0.28 s, which fits in the 0.32 s clip. Lengthening
    // either means checking the clip length too.
    SynthNote chirp{
        .duration = 0.16,
        .frequency = 280.0f,
        .endFrequency = 840.0f,
        .waveform = Waveform::Square,
        .gain = 0.5f,
        .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.12f}};
    synth.add(chirp);
    // A sine an octave up makes the chirp brighter without more buzz.
    chirp.frequency *= 2.0f;
    // Both ends of the glide double, to 560 and 1680 Hz, so the sine stays an octave above the
    // square all the way.
    chirp.endFrequency *= 2.0f;
    chirp.waveform = Waveform::Sine;
    chirp.gain = 0.2f;
    synth.add(chirp);
    return finish(synth, kJumpClip, 4000.0f);
}

std::shared_ptr<const AudioClip> death() {
    Synth synth(1.0, kEffectChannels, false);
    SynthNote wobble{.duration = 0.75,
                     .frequency = 660.0f,
                     .endFrequency = 140.0f,
                     .waveform = Waveform::Triangle,
                     .gain = 0.6f,
                     .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.8f, .release = 0.2f},
                     .vibratoHz = 8.0f,
                     .vibratoDepth = 0.05f};
    synth.add(wobble);
    // Reusing the note keeps pitch, glide and vibrato the same in both layers, so they move as one
    // sound; only waveform and level differ.
    wobble.waveform = Waveform::Square;
    wobble.gain = 0.15f;
    synth.add(wobble);
    return finish(synth, kDeathClip, 3000.0f);
}

std::shared_ptr<const AudioClip> levelComplete() {
    Synth synth(1.5, kEffectChannels, false);
    // MIDI notes 72, 76, 79 and 84 are C, E, G and the C above, one step each. The chord that
    // follows starts from that top C.
    const Steps arpeggio{{72, 1}, {76, 1}, {79, 1}, {84, 1}};
    const SynthNote pluck{
        .waveform = Waveform::Square,
        .gain = 0.35f,
        .envelope = {.attack = 0.004f, .decay = 0.06f, .sustain = 0.5f, .release = 0.08f}};
    // The chord is placed at the time addSequence() returns, so the arpeggio's length is not
    // repeated here as a number.
    const double chordStart = synth.addSequence(0.0, 0.1, arpeggio, pluck);
    for (int note : {84, 88, 91}) {
        const SynthNote chordNote{
            .start = chordStart,
            .duration = 0.6,
            .frequency = Synth::midiToHz(note),
            .waveform = Waveform::Triangle,
            .gain = 0.3f,
            .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.4f},
            .vibratoHz = 5.0f,
            .vibratoDepth = 0.004f};
        synth.add(chordNote);
    }
    return finish(synth, kLevelCompleteClip, 6000.0f);
}

/// One bar of drums in eighth-note steps: 'k' kick, 's' snare, 'h' hi-hat, anything else rests.
void addDrums(Synth& synth, double barStart, double stepSeconds, std::string_view pattern,
              float level) {
    // The pattern's length decides how many steps are filled. Eight characters make one bar; a
    // longer pattern would run on into the next.
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        // With homeMusic()'s step of 0.3125 s, the snare at index 4 of its pattern starts 1.25 s
        // into the bar.
        const double start = barStart + static_cast<double>(step) * stepSeconds;
        switch (pattern[step]) {
            case 'k':
                // The fast drop from 130 to 45 Hz is what makes a plain tone sound like a struck
                // drum.
                synth.add(
                    {.start = start,
                     .duration = 0.12,
                     .frequency = 130.0f,
                     .endFrequency = 45.0f,
                     .gain = 0.9f * level,
                     .envelope = {
                         .attack = 0.002f, .decay = 0.15f, .sustain = 0.0f, .release = 0.02f}});
                break;
            case 's':
                synth.add(
                    {.start = start,
                     .duration = 0.08,
                     .waveform = Waveform::Noise,
                     .gain = 0.25f * level,
                     .pan = 0.1f,
                     .envelope = {
                         .attack = 0.002f, .decay = 0.1f, .sustain = 0.0f, .release = 0.03f}});
                // A second, pitched layer gives the snare a body that noise alone lacks.
                synth.add(
                    {.start = start,
                     .duration = 0.05,
                     .frequency = 190.0f,
                     .endFrequency = 150.0f,
                     .waveform = Waveform::Triangle,
                     .gain = 0.3f * level,
                     .envelope = {
                         .attack = 0.002f, .decay = 0.06f, .sustain = 0.0f, .release = 0.02f}});
                break;
            case 'h':
                // Panned to the other side from the snare's noise, so the two noise sounds stay
                // apart.
                synth.add(
                    {.start = start,
                     .duration = 0.02,
                     .waveform = Waveform::Noise,
                     .gain = 0.08f * level,
                     .pan = -0.3f,
                     .envelope = {
                         .attack = 0.001f, .decay = 0.03f, .sustain = 0.0f, .release = 0.01f}});
                break;
            default:
                break;
        }
    }
}

/// A held chord of MIDI notes across a bar, spread a little across the stereo field.
void addChord(Synth& synth, double start, double seconds, std::span<const int> notes,
              Waveform waveform, float gain) {
    // Three notes land at -0.4, 0 and 0.4. Each further note moves another 0.4, so a fourth would
    // sit at 0.8.
    float pan = -0.4f;
    for (int note : notes) {
        synth.add(
            {.start = start,
             .duration = seconds,
             .frequency = Synth::midiToHz(note),
             .waveform = waveform,
             .gain = gain,
             .pan = pan,
             .envelope = {.attack = 0.04f, .decay = 0.3f, .sustain = 0.6f, .release = 0.25f}});
        pan += 0.4f;
    }
}

// Menus: 96 beats per minute, four bars of C - Am - F - G, ten seconds.
std::shared_ptr<const AudioClip> homeMusic() {
    // A beat lasts 60 / 96 = 0.625 s and an eighth note half of that, 0.3125 s. Eight steps make a
    // 2.5 s bar.
    constexpr double kStep = 60.0 / 96.0 / 2.0;
    constexpr int kBars = 4;
    constexpr double kBar = 8 * kStep;
    // The clip is exactly four bars long, so a repeat comes in on the beat. Any other length would
    // break the rhythm at the loop point.
    Synth synth(kBars * kBar, kMusicChannels, true);

    // Each pair is a MIDI note and its length in steps. Every row must add up to eight, as 3 + 1 +
    // 1 + 1 + 2 does for G; otherwise the later rows drift against the bass and drums, which are
    // placed bar by bar.
    const Steps melody{{76, 2}, {79, 1}, {76, 1}, {72, 2}, {74, 1}, {76, 1},  // C
                       {76, 1}, {81, 1}, {84, 2}, {83, 1}, {81, 1}, {76, 2},  // Am
                       {77, 2}, {81, 1}, {77, 1}, {72, 2}, {77, 1}, {81, 1},  // F
                       {79, 3}, {77, 1}, {76, 1}, {74, 1}, {71, 2}};          // G
    synth.addSequence(
        0.0, kStep, melody,
        {.waveform = Waveform::Triangle,
         .gain = 0.45f,
         .pan = 0.2f,
         .envelope = {.attack = 0.01f, .decay = 0.12f, .sustain = 0.55f, .release = 0.12f},
         .vibratoHz = 5.0f,
         .vibratoDepth = 0.003f},
        0.85);

    // Roots and chords are both indexed by bar, so their order must match the rows of the melody.
    const std::array<int, kBars> roots{48, 45, 41, 43};
    const std::array<std::array<int, 3>, kBars> chords{
        {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = roots[static_cast<std::size_t>(bar)];
        // Root, fifth, octave, fifth: 48, 55, 60, 55 in the first bar. These intervals fit major
        // and minor chords alike, so one pattern serves all four bars.
        const Steps bass{{root, 2}, {root + 7, 2}, {root + 12, 2}, {root + 7, 2}};
        const double start = bar * kBar;
        synth.addSequence(
            start, kStep, bass,
            {.waveform = Waveform::Triangle,
             .gain = 0.5f,
             .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.08f}},
            0.8);
        // Held for 2.375 s of the 2.5 s bar, so each chord is let go just before the next begins.
        addChord(synth, start, kBar * 0.95, chords[static_cast<std::size_t>(bar)], Waveform::Sine,
                 0.1f);
        addDrums(synth, start, kStep, "k.h.s.h.", 0.7f);
    }
    return finish(synth, kHomeMusicClip, 7000.0f);
}

// A run: 128 beats per minute, eight bars of G - D - Em - C twice, fifteen seconds.
std::shared_ptr<const AudioClip> gameMusic() {
    // An eighth note is 0.234375 s here, a bar 1.875 s and eight bars 15 s.
    constexpr double kStep = 60.0 / 128.0 / 2.0;
    constexpr int kBars = 8;
    constexpr double kBar = 8 * kStep;
    Synth synth(kBars * kBar, kMusicChannels, true);

    // As in homeMusic(), every row adds up to eight steps. The last four rows vary the tune over
    // the same four chords.
    const Steps melody{{67, 1}, {71, 1}, {74, 1}, {79, 1}, {74, 1}, {71, 1}, {74, 2},   // G
                       {69, 1}, {74, 1}, {78, 2}, {76, 1}, {74, 1}, {69, 2},            // D
                       {71, 1}, {76, 1}, {79, 2}, {78, 1}, {76, 1}, {71, 2},            // Em
                       {72, 1}, {76, 1}, {79, 1}, {76, 1}, {74, 2}, {71, 1}, {69, 1},   // C
                       {74, 2}, {79, 1}, {78, 1}, {79, 2}, {71, 2},                     // G
                       {69, 1}, {78, 1}, {81, 2}, {79, 1}, {78, 1}, {74, 2},            // D
                       {76, 2}, {79, 1}, {83, 1}, {81, 1}, {79, 1}, {76, 2},            // Em
                       {72, 1}, {76, 1}, {79, 1}, {81, 1}, {79, 1}, {78, 1}, {74, 2}};  // C
    synth.addSequence(
        0.0, kStep, melody,
        {.waveform = Waveform::Square,
         .gain = 0.3f,
         .pan = -0.15f,
         .envelope = {.attack = 0.005f, .decay = 0.08f, .sustain = 0.5f, .release = 0.06f}},
        0.8);

    const std::array<int, 4> roots{43, 50, 40, 48};
    // The D, Em and C chords are inverted to stay close together: the middle note only moves 57,
    // 59, 60 after the 59 of G.
    const std::array<std::array<int, 3>, 4> chords{
        {{55, 59, 62}, {54, 57, 62}, {55, 59, 64}, {55, 60, 64}}};
    for (int bar = 0; bar < kBars; ++bar) {
        // The harmony repeats after four bars, so bar 5 uses entry 1, the D chord, again.
        const auto harmony = static_cast<std::size_t>(bar % 4);
        const int root = roots[harmony];
        // One note on every step drives the run along. Over G this gives 43, 43, 55, 43, 43, 55,
        // 50, 55.
        const Steps bass{{root, 1}, {root, 1},      {root + 12, 1}, {root, 1},
                         {root, 1}, {root + 12, 1}, {root + 7, 1},  {root + 12, 1}};
        const double start = bar * kBar;
        synth.addSequence(
            start, kStep, bass,
            {.waveform = Waveform::Square,
             .gain = 0.3f,
             .envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.3f, .release = 0.04f}},
            0.7);
        // Odd steps fall between the beats, the first at 0.234 s and the next at 0.703 s. Each
        // chord lasts about 0.094 s, short enough to leave a gap before the next note of the beat.
        for (int offbeat = 1; offbeat < 8; offbeat += 2) {
            addChord(synth, start + offbeat * kStep, kStep * 0.4, chords[harmony],
                     Waveform::Triangle, 0.08f);
        }
        // Bars 3 and 7 swap in a fill that ends on two snares, marking the end of each four-bar
        // phrase and leading back into the loop.
        addDrums(synth, start, kStep, bar % 4 == 3 ? "khshkkss" : "khshkhsh", 0.8f);
    }
    return finish(synth, kGameMusicClip, 8000.0f);
}

using ClipBuilder = std::shared_ptr<const AudioClip> (*)();

// A new clip needs an entry here to be reachable by name. The array size must match the list: a
// larger one would leave null builders for buildAll() to call.
constexpr std::array<std::pair<std::string_view, ClipBuilder>, 6> kBuilders{{
    {kButtonClickClip, &buttonClick},
    {kJumpClip, &jump},
    {kDeathClip, &death},
    {kLevelCompleteClip, &levelComplete},
    {kHomeMusicClip, &homeMusic},
    {kGameMusicClip, &gameMusic},
}};

AudioClipMap buildAll() {
    AudioClipMap clips;
    for (const auto& [name, builder] : kBuilders) {
        // A repeated name would keep its first clip, the same one that the search in
        // synthesizeGameClip() finds.
        clips.emplace(std::string(name), builder());
    }
    return clips;
}

}  // namespace

const AudioClipMap& makeGameClips() {
    // Initialisation of a function's static runs once, and other threads calling meanwhile wait
    // for it. The returned reference stays valid until the program exits.
    static const AudioClipMap clips = buildAll();
    return clips;
}

std::shared_ptr<const AudioClip> synthesizeGameClip(std::string_view name) {
    for (const auto& [builderName, builder] : kBuilders) {
        if (builderName == name) {
            return builder();
        }
    }
    logWarning("audio: no game clip named \"" + std::string(name) + "\"");
    return nullptr;
}

}  // namespace leap
