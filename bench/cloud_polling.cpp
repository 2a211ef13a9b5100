#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "allocation_counter.hpp"
#include "bench_session.hpp"
#include "core/services.hpp"
#include "online/firebase_manager.hpp"
#include "support/silent_listener.hpp"

namespace leap {
namespace {

/// Frames of the main menu after the splash: the menus' frame with nothing else going on.
constexpr int kToTheMainMenu = 1800;

void measureFrames(benchmark::State& state, bench::BenchSession& game) {
    const bench::AllocationCounter allocations;
    for (auto _ : state) {
        game.step();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.count()) /
                                                        static_cast<double>(state.iterations()));
}

// The main menu of a game with no cloud service: no request, nothing polled.
void BM_MenuFrameWithoutRequests(benchmark::State& state) {
    AppOptions options;
    options.seed = 7;
    bench::BenchSession game(options);
    game.steps(kToTheMainMenu);
    measureFrames(state, game);
}
BENCHMARK(BM_MenuFrameWithoutRequests)->Iterations(3000);

// The same menu while the cloud manager's routines poll `state.range(0)` requests that
// never come back (the sign-in, the event record and the reads started here).
void BM_MenuFrameWithRequestsInFlight(benchmark::State& state) {
    const test::SilentListener service;
    AppOptions options;
    options.seed = 7;
    options.cloud = AppOptions::Cloud::Address;
    options.cloudAddress = service.address();
    bench::BenchSession game(options);
    game.steps(kToTheMainMenu);
    // The sign-in and the event record of the manager's start are in flight already.
    for (std::int64_t started = 2; started < state.range(0); ++started) {
        FirebaseManager::Instance(game.world()).GetEventClosingDate();
    }
    game.steps(2);
    measureFrames(state, game);
}
BENCHMARK(BM_MenuFrameWithRequestsInFlight)->Arg(20)->Iterations(3000);

}  // namespace
}  // namespace leap
