#pragma once

#include "menus/screen_variants.hpp"

namespace leap {

class LevelFailHandler;
class Transform;
class World;
struct GameOverScreenImages;

/// The level-fail (game-over) screen, hidden until the last life is lost: "GameOverScreen",
/// or as the native-ad variant "GameOverScreenWithNativeAd" (its panel at Panel/NativeAdPanel).
/// Paths under Canvas/<screen>/Panel: SadCharacter, ReviveButton, RestartButton,
/// HomeButton, DistanceBar/DistanceText. Wires the character into `images`.
LevelFailHandler& buildLevelFailScreen(World& world, Transform& canvas, Variant variant,
                                       GameOverScreenImages& images);

}  // namespace leap
