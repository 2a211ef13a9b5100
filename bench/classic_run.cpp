/*
 * Measures the frame cost of one fixed Classic run: headless, drawn into a software target, and
 * with the trajectory preview switched on. Each benchmark builds its own ClassicRun, whose
 * constructor does the settling before the timed loop starts. The last benchmark alternates plain
 * and preview frames within one run and times them by hand, because a ratio of two separate
 * benchmarks would also carry the differences between their runs.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_session.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/software_target.hpp"

namespace leap {
namespace {

/// A Classic level 7 run in a throwaway data folder, stepped until the character stands.
class ClassicRun {
public:
    ClassicRun() : run_(options()) { run_.steps(120); }
    void step() { run_.step(); }
    World& world() { return run_.world(); }
    // Null when the world has no SceneHandler or nothing has been spawned yet, so callers check
    // before use. The run's world owns the component; the pointer must not outlive the run.
    PlayerController* player() {
        SceneHandler* run = world().findObjectOfType<SceneHandler>();
        return run != nullptr && run->spawnedPlayer
                   ? run->spawnedPlayer->getComponent<PlayerController>()
                   : nullptr;
    }

private:
    static AppOptions options() {
        AppOptions options;
        // A fixed seed and level give every benchmark the same starting conditions.
        options.seed = 7;
        options.level = 7;
        return options;
    }

    bench::BenchSession run_;
};

void BM_ClassicFrameHeadless(benchmark::State& state) {
    ClassicRun run;
    for (auto _ : state) {
        run.step();
    }
}
BENCHMARK(BM_ClassicFrameHeadless);

void BM_ClassicFrameRendered(benchmark::State& state) {
    ClassicRun run;
    SoftwareTarget target(540, 960);
    run.world().system<RenderSystem>().setTarget(&target);
    for (auto _ : state) {
        run.step();
    }
    // target is declared after run and is therefore destroyed first; clearing the pointer keeps
    // the render system from holding a dead target while the world shuts down.
    run.world().system<RenderSystem>().setTarget(nullptr);
}
BENCHMARK(BM_ClassicFrameRendered)->Unit(benchmark::kMillisecond);

void BM_TrajectoryPreviewFrame(benchmark::State& state) {
    ClassicRun run;
    PlayerController* player = run.player();
    if (player == nullptr) {
        state.SkipWithError("no character in the run");
        return;
    }
    player->isParabolaPowerup = true;
    for (auto _ : state) {
        run.step();
    }
}
BENCHMARK(BM_TrajectoryPreviewFrame);

// noinline keeps this and previewFrame() as separate functions, so a profiler can tell their
// samples apart.
[[gnu::noinline]] void plainFrame(ClassicRun& run, PlayerController& player) {
    player.isParabolaPowerup = false;
    run.step();
}

[[gnu::noinline]] void previewFrame(ClassicRun& run, PlayerController& player) {
    player.isParabolaPowerup = true;
    run.step();
}

/// Plain frames and trajectory-preview frames of the same standing character, in turn, so
/// both see the same run and machine load. The iteration time is the preview frame's;
/// `ratio` is preview ÷ plain over the whole run.
void BM_TrajectoryPreviewVsPlainFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ClassicRun run;
    PlayerController* player = run.player();
    if (player == nullptr) {
        state.SkipWithError("no character in the run");
        return;
    }
    Clock::duration plain{};
    Clock::duration preview{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        plainFrame(run, *player);
        // One reading ends the plain frame and starts the preview frame, so no time falls between
        // the two.
        const Clock::time_point middle = Clock::now();
        previewFrame(run, *player);
        const Clock::time_point end = Clock::now();
        plain += middle - start;
        preview += end - middle;
        // UseManualTime() takes the iteration's time from here, which leaves the plain frame out
        // of the reported figure.
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    const auto micros = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["plain_us"] = micros(plain);
    state.counters["preview_us"] = micros(preview);
    // The iteration count cancels out: 200 us plain and 250 us preview give 1.25.
    state.counters["ratio"] = micros(preview) / micros(plain);
}
BENCHMARK(BM_TrajectoryPreviewVsPlainFrame)->UseManualTime();

}  // namespace
}  // namespace leap
