/*
 * Flies a bird along its own leftward axis and has it drop one egg. start sets the end of the
 * flight and schedules spawnEgg, which starts the routine that waits and then creates the egg.
 * Both the flight and the egg's countdown stand still while the run controller reports a pause.
 */
#include "gameplay/bird_controller.hpp"

#include "gameplay/scene_handler.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"

namespace leap {

namespace {

/// Leftward flight speed along the bird's own x axis, in world units per game second.
constexpr float kFlightSpeed = 0.8f;
// Seconds between pause checks. A quarter is exact in binary, so the sum reaches a whole number of
// seconds without rounding error.
constexpr float kEggStep = 0.25f;

}  // namespace

void BirdController::start() {
    destroy(*this, 20.0f);
    invoke(&BirdController::spawnEgg, 1.0f, "spawnEgg");
}

void BirdController::update() {
    if (run_.get(world()).isPause) {
        return;
    }
    const Vec2 step = rotated({-kFlightSpeed * time().deltaTime(), 0.0f}, transform().rotation());
    transform().translate(step);
}

void BirdController::spawnEgg() {
    startRoutine(eggDropping());
}

Routine BirdController::eggDropping() {
    // The one-second delay set in start comes on top: a draw of 2 drops the egg about 3 seconds
    // after the bird starts.
    const int due = world().random().range(2, 7);
    float waited = 0.0f;
    while (waited < static_cast<float>(due)) {
        co_await waitForSeconds(kEggStep);
        if (!run_.get(world()).isPause) {
            waited += kEggStep;
        }
    }
    if (!eggPrefab || !eggSpawnPosition) {
        logWarning("run: a bird without an egg template or egg marker drops nothing");
        co_return;
    }
    instantiate(eggPrefab, eggSpawnPosition->position(), eggSpawnPosition->rotation());
}

}  // namespace leap
