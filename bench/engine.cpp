#include <benchmark/benchmark.h>

#include "platform/engine/world.hpp"

namespace leap {
namespace {

class Idle final : public Component {
public:
    void update() override { benchmark::DoNotOptimize(this); }
};

// One frame of the loop with 1,000 components that do nothing in update.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        world.createObject("idle").addComponent<Idle>();
    }
    world.step(1.0f / 60.0f);
    for (auto _ : state) {
        world.step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000);

}  // namespace
}  // namespace leap
