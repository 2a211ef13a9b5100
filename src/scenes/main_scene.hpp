#pragma once

namespace leap {

class World;

/// Builds the main scene: the run's camera with its follower and hazard spawn points, the
/// backdrop and the layers of each environment, the run controller with its level holder
/// and platform spawner and all templates, the fall zone, the sound manager, and the canvas
/// with every screen of a Classic run wired to the menu handler.
///
/// Scene roots: "Main Camera" (children BirdSpawnPoint, SnowBallSpawnPoint,
/// FireBallSpawnPoint, Backdrop, Clouds0–2), "Environment0" … "Environment2" (the layers
/// the layout shows per environment), "SceneHandler" (run controller, level holder,
/// platform spawner), "Platforms" (parent of the laid-out row), "FallZone",
/// "SoundManager" (Music, Effects), "MenuHandler", "MenuVideo" (unless one lives on from
/// the splash), "Canvas" (ProgressRewardsScreen, the menu screens of `buildMenuScreens`,
/// GamePlayScreen, PauseScreen, PauseScreenWithNativeAd, LevelCompleteScreen,
/// LevelCompleteScreenWithNativeAd, GameOverScreen, GameOverScreenWithNativeAd,
/// InappPopup, then the overlays of `buildMenuOverlays`).
void buildMainScene(World& world);

/// Starts Classic level `level` (1 or more) in environment `environment` (0 basic, 1 snow,
/// 2 lava) on a loaded main scene, as the menu would: the level holder takes the level and
/// its difficulty class, a level 1–5 start shows its tutorial, the special offers close
/// if they are open, the run controller starts it and the menus show the HUD. Call it
/// after the scene's first frame. Bad values are logged and refused.
bool startClassicLevel(int level, int environment);

}  // namespace leap
