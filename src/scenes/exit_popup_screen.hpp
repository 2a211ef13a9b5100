#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// Both exit confirmations, "ExitConfirmationPopup" and "ExitConfirmationPopupWithNativeAd"
/// under the canvas, wired to `menu` with the native-ad panel and the image slots. Both
/// start hidden.
///
/// Paths under Canvas/ExitConfirmationPopup (the same under the native-ad variant):
///   Panel/Text, Panel/YesButton (quits), Panel/RateUsButton (opens the store page, then
///   quits), Panel/CloseButton (closes the popup); the native-ad variant also has
///   Panel/NativeAdPanel.
void buildExitPopups(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
