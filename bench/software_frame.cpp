/*
 * Times whole game frames while they are drawn offscreen, by SDL's software renderer or by
 * SoftwareTarget. Each benchmark first runs a session to the wanted scene with no target set here,
 * then drawFrames attaches one and times session.step, so game logic counts along with drawing.
 * The menu scene is measured with both renderers, which makes those two results directly
 * comparable.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_session.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sdl_target.hpp"
#include "platform/render/software_target.hpp"

namespace leap {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// SDL's own software renderer drawing into a plain surface: the alternative to our
/// rasterizer for offscreen pictures, measured on the same frames.
class SdlSoftwareRenderer final {
public:
    SdlSoftwareRenderer()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    // The order matters: the target uses the renderer, and the renderer draws into the surface, so
    // each goes before what it depends on.
    ~SdlSoftwareRenderer() {
        target_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }
    SdlSoftwareRenderer(const SdlSoftwareRenderer&) = delete;
    SdlSoftwareRenderer& operator=(const SdlSoftwareRenderer&) = delete;

    /// Null when SDL could not make the renderer.
    RenderTarget* target() {
        // Made on the first call and kept, so later calls return the same target. This object owns
        // it, and callers must not use it for longer.
        if (!target_ && renderer_ != nullptr) {
            target_ = std::make_unique<SdlTarget>(renderer_);
        }
        return target_.get();
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTarget> target_;
};

AppOptions classicLevel() {
    AppOptions options;
    options.seed = 7;
    options.level = 7;
    return options;
}

// Splash, then the main menu with the special offers open over it (a fresh install).
constexpr int kFramesToTheMenu = 60 * 23;

void drawFrames(benchmark::State& state, bench::BenchSession& session, RenderTarget* target) {
    if (target == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    session.world().system<RenderSystem>().setTarget(target);
    for (auto _ : state) {
        session.step();
    }
    // Callers declare their target after the session, so it is destroyed first. Detaching it here
    // keeps the session from holding a dangling pointer.
    session.world().system<RenderSystem>().setTarget(nullptr);
}

void BM_ClassicFrameSdlSoftwareRenderer(benchmark::State& state) {
    bench::BenchSession session(classicLevel());
    session.steps(120);
    SdlSoftwareRenderer sdl;
    drawFrames(state, session, sdl.target());
}
BENCHMARK(BM_ClassicFrameSdlSoftwareRenderer)->Unit(benchmark::kMillisecond);

void BM_MenuWithOffersFrameRendered(benchmark::State& state) {
    bench::BenchSession session(AppOptions{});
    // These 1380 frames run before the timed loop and before a target is attached.
    session.steps(kFramesToTheMenu);
    SoftwareTarget target(kWidth, kHeight);
    drawFrames(state, session, &target);
}
BENCHMARK(BM_MenuWithOffersFrameRendered)->Unit(benchmark::kMillisecond);

void BM_MenuWithOffersFrameSdlSoftwareRenderer(benchmark::State& state) {
    bench::BenchSession session(AppOptions{});
    session.steps(kFramesToTheMenu);
    SdlSoftwareRenderer sdl;
    drawFrames(state, session, sdl.target());
}
BENCHMARK(BM_MenuWithOffersFrameSdlSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace leap
