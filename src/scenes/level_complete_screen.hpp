#pragma once

#include "menus/screen_variants.hpp"

namespace leap {

class LevelCompleteHandler;
class Transform;
class World;
struct LevelCompleteScreenImages;

/// The level-complete screen, hidden until a level is completed: "LevelCompleteScreen", or
/// as the native-ad variant "LevelCompleteScreenWithNativeAd" (its panel at Panel/NativeAdPanel).
/// Paths under Canvas/<screen>/Panel: LevelText, HappyCharacter, CoinsText, GemsText,
/// DoubleRewardButton, NextButton (with its badge NextButton/RewardBadge), HomeButton. Wires
/// the next button and the character into `images`.
LevelCompleteHandler& buildLevelCompleteScreen(World& world, Transform& canvas, Variant variant,
                                               LevelCompleteScreenImages& images);

}  // namespace leap
