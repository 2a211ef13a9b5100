#pragma once

namespace leap {

/// The Classic level being played or next to play: the run controller's level holder, or
/// the saved "LevelNumber" while there is no run controller or level holder.
int currentLevelNumber();

}  // namespace leap
