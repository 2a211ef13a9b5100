#pragma once

#include "core/live_instance.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class SceneHandler;

/// Keeps the run's camera horizontally on the character and runs the airborne-hazard
/// routines: birds (basic), snowballs (snow) and fireballs (lava).
class CameraFollow final : public Component {
private:
    /// Fraction of the way to the target covered per game second.
    float followSpeed = 5.0f;
    /// World units right of the character that the camera aims at.
    float xOffset = 1.7f;

public:
    /// The character to follow; nothing is followed while empty.
    Ref<Transform> player;
    Ref<GameObject> birdSpawnPosition;
    Ref<GameObject> SnowBallSpawnPosition;
    Ref<GameObject> FireBallSpawnPosition;
    Prefab BirdPrefab;
    Prefab SnowBallPrefab;
    Prefab FireBallPrefab;

private:
    Ref<GameObject> bird;
    Ref<GameObject> SnowBall;
    Ref<GameObject> FireBall;
    RoutineHandle birdSpawning;
    RoutineHandle SnowBallSpawning;
    RoutineHandle FireBallSpawning;

public:
    void update() override;
    /// How far right of a standing character the camera comes to rest, in world units.
    float aimOffset() const { return xOffset; }

    /// Each (re)starts its hazard's spawn routine, only while a run is active.
    void spawnBirdHurdle();
    void spawnSnowBallHurdle();
    void spawnFireBallHurdle();
    /// Stops all three routines and destroys the current bird; thrown snowballs and
    /// fireballs live out their timers.
    void StopHurdleCoroutines();
    /// Removes every airborne hazard still about (the bird, its eggs, thrown snowballs and
    /// fireballs), for a run that has ended: none of them may meet the next run's character.
    void removeAirborneHurdles();

private:
    enum class Hurdle { Bird, SnowBall, FireBall };
    void restartHurdle(RoutineHandle& handle, Hurdle hurdle);
    Routine hurdleSpawning(Hurdle hurdle);

    /// The run controller, asked of the world once.
    LiveInstance<SceneHandler> run_;
};

/// Starts the hazard routine of `environmentNumber`: bird for 0, snowball for 1, fireball
/// for 2; any other number starts none and logs a warning.
void spawnHurdleForEnvironment(CameraFollow& follower, int environmentNumber);

}  // namespace leap
