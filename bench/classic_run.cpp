#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_session.hpp"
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
    ClassicRun() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "leapling-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp/leapling-bench";
        AppOptions options;
        options.headless = true;
        options.dataDir = dir_;
        options.seed = 7;
        options.level = 7;
        session_ = std::make_unique<GameSession>(options);
        for (int i = 0; i < 120; ++i) {
            step();
        }
    }
    ~ClassicRun() {
        session_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    void step() { session_->step(GameSession::kHeadlessFrameSeconds); }
    World& world() { return session_->world(); }
    PlayerController* player() {
        SceneHandler* run = world().findObjectOfType<SceneHandler>();
        return run != nullptr && run->spawnedPlayer
                   ? run->spawnedPlayer->getComponent<PlayerController>()
                   : nullptr;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<GameSession> session_;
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

}  // namespace
}  // namespace leap
