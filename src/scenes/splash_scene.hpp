#pragma once

namespace leap {

class World;

/// Builds the splash scene (index 0): the splash canvas with its bar, and the managers that
/// start here and live on into the main scene.
///
/// Paths: "Canvas/Background", "Canvas/GameTitle", "Canvas/CharacterImage",
/// "Canvas/LoadingText", "Canvas/LoadingAssetsText", "Canvas/LoadingBar" (the bar, 0 to
/// 10), "Canvas/SplashScreenNativeAd" (hidden), "Canvas/InternetErrorPopup" (hidden; its
/// button "Canvas/InternetErrorPopup/Panel/OkButton" quits).
/// Roots that survive scene loads: "SplashScreenManager", "AddressableManager" (the
/// interface art and whether it loaded), "InappListener" (waits for the purchase store) and
/// "MenuVideo" (the menus' video backdrop).
void buildSplashScene(World& world);

}  // namespace leap
