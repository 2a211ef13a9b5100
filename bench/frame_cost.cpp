#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_counter.hpp"
#include "app/autoplay_bot.hpp"
#include "bench_session.hpp"

namespace leap {
namespace {

/// A headless Classic run of `level` in a throwaway data folder.
AppOptions classicLevel(int level) {
    AppOptions options;
    options.seed = 7;
    options.level = level;
    return options;
}

constexpr int kWarmUpFrames = 1800;

// A character standing idle on its platform while the bar swings (and, from level 10 on
// every fifth level, the hazards come): the cost of a frame that does little.
void BM_IdleClassicFrame(benchmark::State& state) {
    bench::BenchSession run(classicLevel(static_cast<int>(state.range(0))));
    run.steps(kWarmUpFrames);
    std::uint64_t gameAllocations = 0;
    {
        const bench::AllocationCounter allocations;
        for (auto _ : state) {
            run.step();
        }
        gameAllocations = allocations.count();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(gameAllocations) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleClassicFrame)->Arg(1)->Arg(10)->Arg(50)->Iterations(3600);

// The bot plays level 10 onwards; only the game's own frame is counted, not the bot's
// looking and planning between frames.
void BM_AutoplayClassicFrame(benchmark::State& state) {
    bench::BenchSession run(classicLevel(10));
    AutoplayBot bot(run.session(), 1000);
    for (int i = 0; i < kWarmUpFrames && bot.beforeFrame(); ++i) {
        run.step();
    }
    std::uint64_t gameAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool playing = bot.beforeFrame();
        state.ResumeTiming();
        if (!playing) {
            state.SkipWithError("the bot stopped playing");
            break;
        }
        const bench::AllocationCounter allocations;
        run.step();
        gameAllocations += allocations.count();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(gameAllocations) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AutoplayClassicFrame)->Iterations(6000);

}  // namespace
}  // namespace leap
