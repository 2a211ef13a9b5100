#pragma once

namespace leap {

class GameplayUIHandler;
class Transform;
class World;
struct GameContent;

/// The in-run HUD, "GamePlayScreen" under the canvas, hidden until a run shows it.
/// Paths under Canvas/GamePlayScreen:
///   PauseButton, LivesPanel/LivesText, CoinsPanel/CoinsText, DistancePanel/DistanceText,
///   PowerBar (the slider; PowerBar/HandleArea/Handle rides at the value),
///   ParabolaPowerUp/Button, ShieldPowerUp/Button, InvincibilityPowerUp/Button (each with
///   its count badge <Kind>PowerUp/Count/Label), WalkLeftButton, WalkRightButton,
///   JumpHint (the jump-lesson hint of levels 1 and 2),
///   Tutorial1 … Tutorial5 (the tutorial groups; Tutorial1/TapToPlay and Tutorial5/TapToPlay
///   start the level, levels 2–4 start through their powerup button).
GameplayUIHandler& buildGamePlayScreen(World& world, Transform& canvas, const GameContent& content);

}  // namespace leap
