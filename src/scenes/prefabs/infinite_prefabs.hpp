#pragma once

#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/prefab.hpp"

namespace leap {

/// The Infinite-mode pickups, one template per kind, each a trigger on the pickup layer
/// carrying an `InfiniteModeCollectables`, placed from a platform's spawn marker where the
/// platform's coin would be: life, invincibility, shield, precision and, last and so four
/// times as common as each other, the gem.
std::vector<Prefab> makeInfiniteCollectables();

/// The recycling zone of an Infinite run, built at `position`: a kinematic trigger box
/// "InfinitePlatformSpawner" on the recycling layer, `size` world units, that reaches far
/// enough behind the character that a platform leaves it only well off screen and never
/// while the character may still respawn on it.
Prefab makeInfiniteRecyclingZone(Vec3 position, Vec2 size);

}  // namespace leap
