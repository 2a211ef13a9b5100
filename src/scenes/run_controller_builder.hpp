#pragma once

namespace leap {

class SceneHandler;
class World;
struct GameContent;

/// Environments of a run: 0 basic, 1 snow, 2 lava.
inline constexpr int kEnvironmentCount = 3;

/// The run: the run controller with its level holder and platform spawner and every
/// template, the camera with its follower and hazard spawn points, the backdrop, the
/// layers of each environment, the parent of the laid-out row and the fall zone.
///
/// Scene roots: "SceneHandler" (run controller, level holder, platform spawner), "Main
/// Camera" (children BirdSpawnPoint, SnowBallSpawnPoint, FireBallSpawnPoint, Backdrop),
/// "Environment0" … "Environment2" (the layers the layout shows per environment, hidden),
/// "Platforms" and "FallZone".
SceneHandler& buildRunController(World& world, const GameContent& content);

}  // namespace leap
