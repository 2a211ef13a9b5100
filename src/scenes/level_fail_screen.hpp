#pragma once

namespace leap {

class LevelFailHandler;
class Transform;
class World;

/// The level-fail (game-over) screen, hidden until the last life is lost: "GameOverScreen",
/// or with `withNativeAd` "GameOverScreenWithNativeAd" (its panel at Panel/NativeAdPanel).
/// Paths under Canvas/<screen>/Panel: SadCharacter, ReviveButton, RestartButton,
/// HomeButton, DistanceBar/DistanceText.
LevelFailHandler& buildLevelFailScreen(World& world, Transform& canvas, bool withNativeAd);

}  // namespace leap
