#pragma once

#include "platform/engine/prefab.hpp"

namespace leap {

/// The airborne hazards. Each hurting one carries a trigger on the hazard layer.
/// A bird "Bird" flying left with its "EggSpawn" marker, which drops one egg.
Prefab makeBirdPrefab();
/// An egg "Egg" that falls under a light gravity.
Prefab makeEggPrefab();
/// A snowball "SnowBall": a light body thrown by its controller, curving down.
Prefab makeSnowBallPrefab();
/// A fireball "FireBall": pushed by its controller, barely slowed by gravity.
Prefab makeFireBallPrefab();

}  // namespace leap
