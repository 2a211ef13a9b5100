#pragma once

namespace leap {

class World;

/// The Classic level being played or next to play in `world`: the run controller's level
/// holder, or the saved "LevelNumber" while there is no run controller or level holder.
int currentLevelNumber(World& world);

}  // namespace leap
