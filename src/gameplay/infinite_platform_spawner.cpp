#include "gameplay/infinite_platform_spawner.hpp"

#include "gameplay/camera_follow.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/vector_slerp.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/render/camera.hpp"

namespace leap {

namespace {

/// The difficulty class rises by one every this many units of distance.
constexpr int kDistancePerClass = 30;
/// Hazard waves begin at this distance.
constexpr int kFirstHazardDistance = 200;
/// A wave lasts 2 game seconds, and the next may start 6 game seconds after it began, per
/// `kDistancePerWaveStep` units of distance.
constexpr int kDistancePerWaveStep = 10;
constexpr float kWaveSecondsPerStep = 2.0f;
constexpr float kWaveCycleSecondsPerStep = 6.0f;

/// The object holding the `platformHandler` at or above `object`; null when there is none.
GameObject* platformRootOf(GameObject& object) {
    for (Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().getComponent<platformHandler>() != nullptr) {
            return &at->gameObject();
        }
    }
    return nullptr;
}

CameraFollow* follower(SceneHandler& run) {
    return run.cam ? run.cam->getComponent<CameraFollow>() : nullptr;
}

}  // namespace

void InfinitePlatformSpawner::update() {
    if (!player) {
        return;
    }
    Transform& self = transform();
    const Vec3 current = self.position();
    const Vec3 target{player->position().x + xOffset, current.y, current.z};
    // The interpolation turns the position about the world origin, which would bend the
    // zone off the row's height a little each frame; like the camera, it moves sideways only.
    const Vec3 turned = slerpVector(current, target, followSpeed * time().deltaTime());
    self.setPosition({turned.x, current.y, current.z});
}

void InfinitePlatformSpawner::onTriggerExit2D(Collider2D& other) {
    if (!player || !other.gameObject().compareTag("platform")) {
        return;
    }
    GameObject* root = platformRootOf(other.gameObject());
    // A platform still ahead of the character (it walked back left) stays; one already on
    // its way out is not replaced twice.
    if (root == nullptr || root->isDestroying() ||
        root->transform().position().x >= player->position().x) {
        return;
    }
    SceneHandler& run = SceneHandler::Instance(world());
    if (!run.platformSpawner) {
        logWarning("run: the run controller has no platform spawner; nothing is recycled");
        return;
    }
    destroy(*root);
    run.platformSpawner->spawnNewPlatformForInfiniteMode(run.distanceCovered / kDistancePerClass +
                                                         1);
    if (run.distanceCovered >= kFirstHazardDistance && canSpawnFlyingHurdle) {
        startHazardWave(run.distanceCovered);
    }
}

void InfinitePlatformSpawner::startHazardWave(int distance) {
    SceneHandler& run = SceneHandler::Instance(world());
    CameraFollow* camera = follower(run);
    if (camera == nullptr) {
        logWarning("run: no camera follower; the hazard wave does not start");
        return;
    }
    spawnHurdleForEnvironment(*camera, run.platformSpawner->environmentNumber);
    canSpawnFlyingHurdle = false;
    const int wholeSteps = distance / kDistancePerWaveStep;
    const float steps = static_cast<float>(wholeSteps);
    invoke(&InfinitePlatformSpawner::stopSpawnFlyingHurdle, kWaveSecondsPerStep * steps,
           "stopSpawnFlyingHurdle");
    invoke(&InfinitePlatformSpawner::enableFlyingHurdleBoolean, kWaveCycleSecondsPerStep * steps,
           "enableFlyingHurdleBoolean");
}

void InfinitePlatformSpawner::stopSpawnFlyingHurdle() {
    if (CameraFollow* camera = follower(SceneHandler::Instance(world()))) {
        camera->StopHurdleCoroutines();
    }
}

void InfinitePlatformSpawner::enableFlyingHurdleBoolean() {
    canSpawnFlyingHurdle = true;
}

}  // namespace leap
