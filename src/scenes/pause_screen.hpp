#pragma once

#include "menus/screen_variants.hpp"

namespace leap {

class PauseMenuHandler;
class Transform;
class World;

/// The pause screen, hidden until the pause button: "PauseScreen", or as the native-ad variant
/// "PauseScreenWithNativeAd" (its panel at Panel/NativeAdPanel). Paths under
/// Canvas/<screen>/Panel: ResumeButton, RestartButton, HomeButton.
PauseMenuHandler& buildPauseScreen(World& world, Transform& canvas, Variant variant);

}  // namespace leap
