#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// Both loading-screen variants, "LoadingScreen" and "LoadingScreenWithNativeAd" under the
/// canvas, wired to `menu` with their bars (0 to 10) and image slots. Both start hidden.
///
/// Paths under Canvas/LoadingScreen (the same under Canvas/LoadingScreenWithNativeAd):
///   Background, Title, Character, LoadingBar (the bar, LoadingBar/FillArea/Fill its fill),
///   LoadingText; the native-ad variant also has NativeAdPanel.
void buildLoadingScreens(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
