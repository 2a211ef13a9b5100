#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// Both environment-selection variants, "EnvironmentSelectionScreen" and
/// "EnvironmentSelectionScreenWithNativeAd" under the canvas, wired to `menu` with their
/// image slots. Both start hidden with the basic card in view.
///
/// Paths under Canvas/EnvironmentSelectionScreen (the same under the native-ad variant):
///   HomeButton (back to the main menu), Cards (the panel a swipe moves, x 772 with the basic
///   card in view, 0 snow, −772 lava), Cards/BasicCard/PlayButton (plays through the main
///   menu in environment 0), Cards/SnowCard/PlayButton, Cards/LavaCard/PlayButton (each with
///   its badge RewardImage), CantPlayPopup (CantPlayPopup/Text); the native-ad variant also
///   has NativeAdPanel.
void buildEnvironmentSelectionScreens(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
