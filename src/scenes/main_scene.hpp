#pragma once

namespace leap {

class World;

/// Builds the main scene (index 1): the world's gravity and collision layers, the sound
/// manager (`buildSoundManager`), the run (`buildRunController`) and the canvas with every
/// screen wired to the menu handler (`buildMainCanvas`); "MenuVideo" comes with the canvas
/// unless one lives on from the splash.
void buildMainScene(World& world);

/// Starts Classic level `level` (1 or more) in environment `environment` (0 basic, 1 snow,
/// 2 lava) on a loaded main scene, as the menu would: the level holder takes the level and
/// its difficulty class, a level 1–5 start shows its tutorial, the special offers close
/// if they are open, the run controller starts it and the menus show the HUD. Call it
/// after the scene's first frame. Bad values are logged and refused.
bool startClassicLevel(World& world, int level, int environment);

/// Starts an Infinite run in environment `environment` on a loaded main scene, as the menu
/// would once Infinite mode is open: a saved level below 6 plays as level 6 for this session
/// (the saved value is left as it is). Call it after the scene's first frame; a bad
/// environment is logged and refused.
bool startInfiniteRun(World& world, int environment);

/// `startClassicLevel`, as the main menu's play button does it: the saved tutorial flag
/// is left as it is, so a level 1–5 whose tutorial was seen starts at once.
bool playClassicLevel(World& world, int level, int environment);

}  // namespace leap
