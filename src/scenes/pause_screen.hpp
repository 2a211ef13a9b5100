#pragma once

namespace leap {

class PauseMenuHandler;
class Transform;
class World;

/// The pause screen, hidden until the pause button: "PauseScreen", or with `withNativeAd`
/// "PauseScreenWithNativeAd" (its panel at Panel/NativeAdPanel). Paths under
/// Canvas/<screen>/Panel: ResumeButton, RestartButton, HomeButton.
PauseMenuHandler& buildPauseScreen(World& world, Transform& canvas, bool withNativeAd);

}  // namespace leap
