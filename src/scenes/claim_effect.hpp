#pragma once

#include "platform/engine/math.hpp"
#include "platform/engine/prefab.hpp"

namespace leap {

/// The burst a claim or a collect spawns: a turning shine with a pulsing star, `size`
/// canvas units across at scale 1, gone after a second of game time. It takes no taps.
Prefab claimEffectPrefab(Vec2 size);

}  // namespace leap
