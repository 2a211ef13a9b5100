/*
 * Slides the camera sideways after the character and runs a timed spawn loop for each kind of
 * airborne hazard. spawnHurdleForEnvironment picks the loop by number, restartHurdle replaces one
 * already running, and hurdleSpawning repeats for as long as it finds the run active. Each loop
 * remembers its latest hazard and destroys it before making the next.
 */
#include "gameplay/camera_follow.hpp"

#include <string>

#include "gameplay/bird_controller.hpp"
#include "gameplay/egg_controller.hpp"
#include "gameplay/fire_ball_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/snow_ball_controller.hpp"
#include "gameplay/vector_slerp.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"

namespace leap {

namespace {

constexpr float kCameraZ = -10.0f;

}  // namespace

void CameraFollow::update() {
    if (!player) {
        return;
    }
    Transform& self = transform();
    const Vec3 current = self.position();
    // With the default offset of 1.7, a character at x = 10 puts the target at 11.7.
    const Vec3 target{player->position().x + xOffset, current.y, kCameraZ};
    // The interpolation turns the position about the world origin, which bends it off its
    // height a little each frame; over a long row and the swing back at a restart that
    // adds up to units, and the row leaves the view. The camera only moves sideways.
    const Vec3 turned = slerpVector(current, target, followSpeed * time().deltaTime());
    self.setPosition({turned.x, current.y, kCameraZ});
}

void CameraFollow::spawnBirdHurdle() {
    restartHurdle(birdSpawning, Hurdle::Bird);
}

void CameraFollow::spawnSnowBallHurdle() {
    restartHurdle(SnowBallSpawning, Hurdle::SnowBall);
}

void CameraFollow::spawnFireBallHurdle() {
    restartHurdle(FireBallSpawning, Hurdle::FireBall);
}

void CameraFollow::restartHurdle(RoutineHandle& handle, Hurdle hurdle) {
    if (!run_.get(world()).isGamePlay) {
        return;
    }
    // Two loops of one kind would share one instance handle and destroy each other's hazards, so
    // the old one stops first.
    stopRoutine(handle);
    handle = startRoutine(hurdleSpawning(hurdle));
}

void CameraFollow::StopHurdleCoroutines() {
    for (RoutineHandle* handle : {&birdSpawning, &SnowBallSpawning, &FireBallSpawning}) {
        if (*handle) {
            stopRoutine(*handle);
            *handle = {};
        }
    }
    if (bird) {
        destroy(*bird);
    }
}

Routine CameraFollow::hurdleSpawning(Hurdle hurdle) {
    const bool isBird = hurdle == Hurdle::Bird;
    // A reference to the member itself, so that the assignment below updates it and
    // StopHurdleCoroutines can find the current bird.
    Ref<GameObject>& instance = isBird ? bird : (hurdle == Hurdle::SnowBall ? SnowBall : FireBall);
    const Prefab& prefab =
        isBird ? BirdPrefab : (hurdle == Hurdle::SnowBall ? SnowBallPrefab : FireBallPrefab);
    const Ref<GameObject>& spawnPoint =
        isBird ? birdSpawnPosition
               : (hurdle == Hurdle::SnowBall ? SnowBallSpawnPosition : FireBallSpawnPosition);

    co_await waitForSeconds(isBird ? 1.0f : 5.0f);
    // Tested once per interval: after a run ends, the loop lingers until its wait is over unless
    // StopHurdleCoroutines stops it.
    while (run_.get(world()).isGamePlay) {
        // The handle is empty on the first round, and also when the last hazard is already gone.
        if (instance) {
            destroy(*instance);
        }
        if (prefab && spawnPoint) {
            const Transform& point = spawnPoint->transform();
            const float rotation = isBird ? point.rotation() : point.localRotation();
            instance = instantiate(prefab, point.position(), rotation);
        } else {
            logWarning("run: a hazard has no template or spawn point; none spawned");
        }
        // Counted in unpaused seconds. Without a pause, snowballs come 5, 20 and 35 seconds after
        // the loop starts and fireballs after 5, 17 and 29; birds draw a new interval each round.
        const int interval =
            isBird ? world().random().range(12, 17) : (hurdle == Hurdle::SnowBall ? 15 : 12);
        int seconds = 0;
        while (seconds < interval) {
            co_await waitForSeconds(1.0f);
            // The pause is looked at only as each second ends, so that second counts whole or not
            // at all.
            if (!run_.get(world()).isPause) {
                ++seconds;
            }
        }
    }
}

void CameraFollow::removeAirborneHurdles() {
    // Hazards are found by component type because no member here holds the eggs, which the birds
    // create themselves.
    const auto remove = [this](Component& hazard) { destroy(hazard.gameObject()); };
    World& scene = world();
    scene.forEachObjectOfType<BirdController>(remove);
    scene.forEachObjectOfType<eggController>(remove);
    scene.forEachObjectOfType<SnowBallController>(remove);
    scene.forEachObjectOfType<FireBallController>(remove);
}

void spawnHurdleForEnvironment(CameraFollow& follower, int environmentNumber) {
    switch (environmentNumber) {
        case 0:
            follower.spawnBirdHurdle();
            break;
        case 1:
            follower.spawnSnowBallHurdle();
            break;
        case 2:
            follower.spawnFireBallHurdle();
            break;
        default:
            logWarning("run: no hazard for environment " + std::to_string(environmentNumber));
            break;
    }
}

}  // namespace leap
