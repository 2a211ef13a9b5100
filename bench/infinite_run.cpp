#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "allocation_counter.hpp"
#include "gameplay/scene_handler.hpp"
#include "infinite_bench.hpp"

namespace leap {
namespace {

using Clock = std::chrono::steady_clock;

using bench::InfiniteBench;

double perFrame(std::uint64_t total, std::uint64_t frames) {
    return frames == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(frames);
}

// The bot plays on from the distance given; only the game's frame is timed, not the bot's
// looking and planning. Frames that recycle a platform (the zone replaces one it passed)
// and the frames between them are counted apart, for time and heap allocations.
void BM_InfiniteFrame(benchmark::State& state) {
    InfiniteBench run;
    if (!run.reach(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the run ended before the distance");
        return;
    }
    std::uint64_t steadyFrames = 0;
    std::uint64_t steadyAllocations = 0;
    Clock::duration steadyTime{};
    std::uint64_t recyclingFrames = 0;
    std::uint64_t recyclingAllocations = 0;
    Clock::duration recyclingTime{};
    for (auto _ : state) {
        state.PauseTiming();
        const bool playing = run.botActs();
        const GameObject* newest = run.newestPlatform();
        state.ResumeTiming();
        if (!playing) {
            state.SkipWithError("the run ended");
            break;
        }
        const auto startedAt = Clock::now();
        const bench::AllocationCounter allocations;
        run.step();
        const std::uint64_t made = allocations.count();
        const Clock::duration took = Clock::now() - startedAt;
        if (run.newestPlatform() != newest) {
            ++recyclingFrames;
            recyclingAllocations += made;
            recyclingTime += took;
        } else {
            ++steadyFrames;
            steadyAllocations += made;
            steadyTime += took;
        }
    }
    const auto micros = [](Clock::duration time) {
        return std::chrono::duration<double, std::micro>(time).count();
    };
    state.counters["distance"] = run.controller().distanceCovered;
    state.counters["recycles"] = static_cast<double>(recyclingFrames);
    state.counters["allocs/steady"] = perFrame(steadyAllocations, steadyFrames);
    state.counters["allocs/recycling"] = perFrame(recyclingAllocations, recyclingFrames);
    state.counters["us/steady"] = micros(steadyTime) / static_cast<double>(steadyFrames);
    state.counters["us/recycling"] =
        recyclingFrames == 0 ? 0.0 : micros(recyclingTime) / static_cast<double>(recyclingFrames);
}
BENCHMARK(BM_InfiniteFrame)->Arg(0)->Arg(200)->Arg(1000)->Iterations(3600);

// The character stands still on its platform at the distance given while the bar swings and
// any hazard wave still going plays out: nothing is recycled.
void BM_InfiniteIdleFrame(benchmark::State& state) {
    InfiniteBench run;
    if (!run.reach(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the run ended before the distance");
        return;
    }
    run.letGo();
    const GameObject* newest = run.newestPlatform();
    const bench::AllocationCounter allocations;
    for (auto _ : state) {
        run.step();
    }
    state.counters["allocs/frame"] = perFrame(allocations.count(), state.iterations());
    state.counters["recycled"] = run.newestPlatform() != newest ? 1.0 : 0.0;
}
BENCHMARK(BM_InfiniteIdleFrame)->Arg(0)->Arg(200)->Arg(1000)->Iterations(3600);

}  // namespace
}  // namespace leap
