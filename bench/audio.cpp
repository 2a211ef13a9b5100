#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/game_clips.hpp"
#include "platform/audio/mixer.hpp"

namespace {

constexpr std::array<std::string_view, 6> kClipNames{
    leap::kButtonClickClip,   leap::kJumpClip,      leap::kDeathClip,
    leap::kLevelCompleteClip, leap::kHomeMusicClip, leap::kGameMusicClip};

// Synthesis of one game clip from scratch; the game pays this once per clip at start.
void BM_SynthesizeGameClip(benchmark::State& state) {
    const std::string_view name = kClipNames[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(name));
    for (auto _ : state) {
        benchmark::DoNotOptimize(leap::synthesizeGameClip(name));
    }
}
BENCHMARK(BM_SynthesizeGameClip)
    ->DenseRange(0, kClipNames.size() - 1)
    ->Unit(benchmark::kMillisecond);

// One audio callback's worth of mixing: looping music plus a number of overlapping effects.
void BM_MixCallbackBlock(benchmark::State& state) {
    constexpr std::size_t kFrames = 512;
    const leap::AudioClipMap& clips = leap::makeGameClips();
    leap::Mixer mixer;
    mixer.play(clips.find(leap::kGameMusicClip)->second, 0.6f, true);
    for (int i = 0; i < state.range(0); ++i) {
        mixer.play(clips.find(leap::kDeathClip)->second, 1.0f, true);
    }
    std::vector<float> block(kFrames * leap::kMixerChannels);
    for (auto _ : state) {
        mixer.mix(block.data(), kFrames);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixCallbackBlock)->Arg(0)->Arg(4)->Arg(16);

}  // namespace
