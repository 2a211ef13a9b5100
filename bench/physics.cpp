/*
 * Times physics on one scene of falling boxes, through the engine's layer and on Box2D directly.
 * buildScene fills a World and RawBox2DScene makes its counterpart; both take the boxes' starts
 * from boxStart, so the layouts agree. Untimed warm-up steps come first, then single steps, whole
 * world frames or an overlap query are timed. Sizes are written out in both builders and have to
 * change together, or the comparison loses its meaning.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collision_2d.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap {
namespace {

constexpr int kBodies = 60;
constexpr int kPlatforms = 6;
// At 1/50 s a step this is 4 simulated seconds, which keeps the first drop out of the timed part.
constexpr int kWarmUpSteps = 200;
constexpr float kPlatformSpacing = 8.0f;
constexpr float kBoxMass = 0.7f;
// Used by the raw scene only: buildScene sets no friction, so this has to equal the collider's
// default for the two scenes to compare.
constexpr float kBoxFriction = 0.4f;

/// Where box `b` of platform `p` starts: two rows of five above it.
b2Vec2 boxStart(int p, int b) {
    // Box 7 of platform 1 is in column 2 (7 % 5) and row 1 (7 / 5, whole division), so it starts
    // at x = 8 - 2.5 + 2.4 = 7.9 and y = 2.5. The columns run from -2.5 to 2.3 around the
    // platform's centre, so boxes 0.8 wide start within its 6 units.
    return {static_cast<float>(p) * kPlatformSpacing - 2.5f + static_cast<float>(b % 5) * 1.2f,
            1.0f + static_cast<float>(b / 5) * 1.5f};
}

/// Counts contact hooks, so delivery is measured along with the simulation.
class ContactCounter final : public Component {
public:
    void onCollisionEnter2D(const Collision2D& /*c*/) override { ++count; }
    void onCollisionStay2D(const Collision2D& /*c*/) override { ++count; }
    void onCollisionExit2D(const Collision2D& /*c*/) override { ++count; }
    long count = 0;
};

/// Six static platforms with ten 0.7 kg boxes dropped onto each, in a world given its
/// physics here; `bounciness` 0 lets them settle into resting stacks, 1 keeps them bouncing.
void buildScene(World& world, float bounciness) {
    world.addSystem<Physics2D>();
    for (int p = 0; p < kPlatforms; ++p) {
        GameObject& platform = world.createObject("platform");
        platform.transform().setPosition({static_cast<float>(p) * kPlatformSpacing, 0.0f});
        platform.addComponent<BoxCollider2D>().setSize({6.0f, 0.5f});
        for (int b = 0; b < kBodies / kPlatforms; ++b) {
            GameObject& box = world.createObject("box");
            const b2Vec2 start = boxStart(p, b);
            box.transform().setPosition({start.x, start.y});
            auto& collider = box.addComponent<BoxCollider2D>();
            collider.setSize({0.8f, 0.8f});
            collider.setBounciness(bounciness);
            auto& body = box.addComponent<Rigidbody2D>();
            body.setMass(kBoxMass);
            body.setFreezeRotation(true);
            box.addComponent<ContactCounter>();
        }
    }
}

void stepOnce(benchmark::State& state, float bounciness) {
    World world;
    buildScene(world, bounciness);
    Physics2D& physics = world.system<Physics2D>();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        physics.physicsStep(Time::kFixedStepSeconds);
    }
    for (auto _ : state) {
        // Steps the physics directly, so the rest of the world loop is not in the time.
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

/// The benchmark scene built on Box2D alone, as a program without our layer would: the
/// same shapes, masses, friction, bounciness, solver iterations and sleeping off.
class RawBox2DScene {
public:
    explicit RawBox2DScene(float bounciness) {
        // Resting boxes would otherwise fall asleep, and Box2D would skip the work being compared.
        world_.SetAllowSleeping(false);
        for (int p = 0; p < kPlatforms; ++p) {
            b2BodyDef platformDef;
            platformDef.position = {static_cast<float>(p) * kPlatformSpacing, 0.0f};
            b2PolygonShape slab;
            // SetAsBox takes half extents: this is the 6 by 0.5 platform of buildScene.
            slab.SetAsBox(3.0f, 0.25f);
            b2FixtureDef slabDef;
            slabDef.shape = &slab;
            slabDef.friction = kBoxFriction;
            world_.CreateBody(&platformDef)->CreateFixture(&slabDef);
            for (int b = 0; b < kBodies / kPlatforms; ++b) {
                b2BodyDef boxDef;
                boxDef.type = b2_dynamicBody;
                boxDef.position = boxStart(p, b);
                boxDef.fixedRotation = true;
                b2Body* body = world_.CreateBody(&boxDef);
                b2PolygonShape square;
                square.SetAsBox(0.4f, 0.4f);
                b2FixtureDef squareDef;
                squareDef.shape = &square;
                squareDef.density = 1.0f;
                squareDef.friction = kBoxFriction;
                // Box2D uses the larger restitution of two touching fixtures, so the platforms
                // need none of their own.
                squareDef.restitution = bounciness;
                body->CreateFixture(&squareDef);
                // Density 1 gives a 0.8 square only 0.64 kg, so the mass is replaced. This has to
                // follow CreateFixture, which recomputes the body's mass from its fixtures.
                b2MassData mass;
                body->GetMassData(&mass);
                mass.mass = kBoxMass;
                body->SetMassData(&mass);
            }
        }
    }
    // Kept out of line, like stepOurs, so both sides pay for a call.
    [[gnu::noinline]] void step() {
        world_.Step(Time::kFixedStepSeconds, Physics2D::kVelocityIterations,
                    Physics2D::kPositionIterations);
    }

private:
    b2World world_{b2Vec2(0.0f, -9.81f)};
};

[[gnu::noinline]] void stepOurs(Physics2D& physics) {
    physics.physicsStep(Time::kFixedStepSeconds);
}

/// Ours and raw Box2D on the same world, stepped in turn so both see the same machine
/// load. The iteration time is ours; `ratio` is ours ÷ Box2D over the whole run.
void compareWithBox2D(benchmark::State& state, float bounciness) {
    using Clock = std::chrono::steady_clock;
    World world;
    buildScene(world, bounciness);
    Physics2D& physics = world.system<Physics2D>();
    RawBox2DScene raw(bounciness);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        stepOurs(physics);
        raw.step();
    }
    Clock::duration ours{};
    Clock::duration box2d{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stepOurs(physics);
        // One reading ends our step and starts Box2D's, so no time between the two goes uncounted.
        const Clock::time_point middle = Clock::now();
        raw.step();
        const Clock::time_point end = Clock::now();
        ours += middle - start;
        box2d += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const auto micros = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["ours_us"] = micros(ours);
    state.counters["box2d_us"] = micros(box2d);
    state.counters["ratio"] = micros(ours) / micros(box2d);
}

void BM_PhysicsStep60RestingVsBox2D(benchmark::State& state) {
    compareWithBox2D(state, 0.0f);
}
// Manual time makes the benchmark report what SetIterationTime was given; otherwise the raw step
// would count too.
BENCHMARK(BM_PhysicsStep60RestingVsBox2D)->UseManualTime();

void BM_PhysicsStep60BouncingVsBox2D(benchmark::State& state) {
    compareWithBox2D(state, 1.0f);
}
BENCHMARK(BM_PhysicsStep60BouncingVsBox2D)->UseManualTime();

/// A whole 1/50 s frame through the world loop, so exactly one fixed step per frame.
void BM_WorldFrame60Bodies(benchmark::State& state) {
    World world;
    buildScene(world, 0.0f);
    for (int i = 0; i < kWarmUpSteps; ++i) {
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
    for (int i = 0; i < kWarmUpSteps; ++i) {
        physics.physicsStep(Time::kFixedStepSeconds);
    }
    for (auto _ : state) {
        // The circle is centred over platform 1 and reaches from y = 0.1 to 0.5, so it dips into
        // the slab, whose top is at 0.25. DoNotOptimize keeps the unused result from being
        // dropped.
        benchmark::DoNotOptimize(physics.overlapCircle({kPlatformSpacing, 0.3f}, 0.2f));
    }
}
BENCHMARK(BM_OverlapCircle);

}  // namespace
}  // namespace leap
