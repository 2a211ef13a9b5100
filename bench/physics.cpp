#include <benchmark/benchmark.h>

#include "platform/engine/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collision_2d.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap {
namespace {

constexpr int kBodies = 60;
constexpr int kPlatforms = 6;

/// Counts contact hooks, so delivery is measured along with the simulation.
class ContactCounter final : public Component {
public:
    void onCollisionEnter2D(const Collision2D& /*c*/) override { ++count; }
    void onCollisionStay2D(const Collision2D& /*c*/) override { ++count; }
    void onCollisionExit2D(const Collision2D& /*c*/) override { ++count; }
    long count = 0;
};

/// Six static platforms with ten 0.7 kg boxes dropped onto each; `bounciness` 0 lets them
/// settle into resting stacks, 1 keeps them bouncing.
void buildScene(World& world, float bounciness) {
    for (int p = 0; p < kPlatforms; ++p) {
        GameObject& platform = world.createObject("platform");
        platform.transform().setPosition({static_cast<float>(p) * 8.0f, 0.0f});
        platform.addComponent<BoxCollider2D>().setSize({6.0f, 0.5f});
        for (int b = 0; b < kBodies / kPlatforms; ++b) {
            GameObject& box = world.createObject("box");
            box.transform().setPosition(
                {static_cast<float>(p) * 8.0f - 2.5f + static_cast<float>(b % 5) * 1.2f,
                 1.0f + static_cast<float>(b / 5) * 1.5f});
            auto& collider = box.addComponent<BoxCollider2D>();
            collider.setSize({0.8f, 0.8f});
            collider.setBounciness(bounciness);
            auto& body = box.addComponent<Rigidbody2D>();
            body.setMass(0.7f);
            body.setFreezeRotation(true);
            box.addComponent<ContactCounter>();
        }
    }
}

void stepOnce(benchmark::State& state, float bounciness) {
    World world;
    buildScene(world, bounciness);
    Physics2D& physics = world.system<Physics2D>();
    for (int i = 0; i < 200; ++i) {
        physics.physicsStep(Time::kFixedStepSeconds);
    }
    for (auto _ : state) {
        physics.physicsStep(Time::kFixedStepSeconds);
    }
    state.counters["bodies"] = static_cast<double>(physics.rigidbodyCount());
}

void BM_PhysicsStep60Resting(benchmark::State& state) {
    stepOnce(state, 0.0f);
}
BENCHMARK(BM_PhysicsStep60Resting);

void BM_PhysicsStep60Bouncing(benchmark::State& state) {
    stepOnce(state, 1.0f);
}
BENCHMARK(BM_PhysicsStep60Bouncing);

/// A whole 1/50 s frame through the world loop, so exactly one fixed step per frame.
void BM_WorldFrame60Bodies(benchmark::State& state) {
    World world;
    buildScene(world, 0.0f);
    for (int i = 0; i < 200; ++i) {
        world.step(Time::kFixedStepSeconds);
    }
    for (auto _ : state) {
        world.step(Time::kFixedStepSeconds);
    }
}
BENCHMARK(BM_WorldFrame60Bodies);

void BM_OverlapCircle(benchmark::State& state) {
    World world;
    buildScene(world, 0.0f);
    Physics2D& physics = world.system<Physics2D>();
    for (int i = 0; i < 200; ++i) {
        physics.physicsStep(Time::kFixedStepSeconds);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.overlapCircle({8.0f, 0.3f}, 0.2f));
    }
}
BENCHMARK(BM_OverlapCircle);

}  // namespace
}  // namespace leap
