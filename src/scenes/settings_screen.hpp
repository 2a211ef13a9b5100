#pragma once

#include <string>

namespace leap {

class MenuHandler;
class Transform;
class World;

/// Both settings variants, "SettingsScreen" and "SettingsScreenWithNativeAd" under the
/// canvas, wired to `menu` with their image slots; `privacyPolicyUrl` is the page the
/// privacy link opens. Both start hidden.
///
/// Paths under Canvas/SettingsScreen (the same under Canvas/SettingsScreenWithNativeAd):
///   Panel/MusicToggle (its "on" mark Panel/MusicToggle/On), Panel/SFXToggle
///   (Panel/SFXToggle/On), Panel/PrivacyPolicyButton, Panel/CloseButton (back to the main
///   menu); the native-ad variant also has Panel/NativeAdPanel.
void buildSettingsScreens(World& world, Transform& canvas, MenuHandler& menu,
                          const std::string& privacyPolicyUrl);

}  // namespace leap
