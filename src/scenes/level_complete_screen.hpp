#pragma once

namespace leap {

class LevelCompleteHandler;
class Transform;
class World;

/// The level-complete screen, hidden until a level is completed: "LevelCompleteScreen", or
/// with `withNativeAd` "LevelCompleteScreenWithNativeAd" (its panel at Panel/NativeAdPanel).
/// Paths under Canvas/<screen>/Panel: LevelText, HappyCharacter, CoinsText, GemsText,
/// DoubleRewardButton, NextButton (with its badge NextButton/RewardBadge), HomeButton.
LevelCompleteHandler& buildLevelCompleteScreen(World& world, Transform& canvas, bool withNativeAd);

}  // namespace leap
