#pragma once

#include "gameplay/platform_category.hpp"
#include "platform/engine/prefab.hpp"

namespace leap {

struct GameContent;

/// Regular-platform template indices of every environment.
namespace platform_templates {
inline constexpr int kPlain = 0;
inline constexpr int kMoving = 1;
/// The thin variant the layout lowers on early levels.
inline constexpr int kLow = 2;
inline constexpr int kHurdle = 3;
inline constexpr int kCount = 4;
}  // namespace platform_templates

/// Width of each regular platform's ground before the layout scales it, in world units, by
/// the indices above. The plain one, the only one of the level 1–2 lesson and of an
/// Infinite run's start, is wide enough that the lesson's full-power jumps come down on
/// every platform, yet leaves gaps worth the name at the Infinite start; the others give a
/// typical jump a window of a dozen frames (the moving one's ground is 0.9 of it, the
/// hurdle one loses room to its obstacle).
inline constexpr float kRegularPlatformWidths[platform_templates::kCount] = {1.6f, 1.9f, 1.75f,
                                                                             1.9f};

/// The regular platforms of environment `environment` (0 basic, 1 snow, 2 lava), by the
/// indices above. Each root holds a `platformHandler` with a "SpawnPoint" marker and a
/// solid child "Ground" tagged "platform"; all but the hurdle one carry a "coin". The
/// moving one's ground bobs up and down (with its spawn point), and the
/// hurdle one has a ground obstacle "Hurdle" tagged "hurdle" on its far end.
platformCategory makeRegularPlatforms(int environment, const GameContent& content);
/// The wide first platform of a row.
Prefab makeInitialPlatform(int environment);
/// The last platform, named "FinalPlatform": a long ground reaching back towards the row,
/// the finish flag, and just above the whole ground a "finalPoint" trigger.
Prefab makeFinalPlatform(int environment);
/// The shield floor: an object "ShieldFloor" below the row with its visible solid child
/// "platform".
Prefab makeShieldFloor();

}  // namespace leap
