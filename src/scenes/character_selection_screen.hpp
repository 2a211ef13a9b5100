#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;
struct GameContent;

/// Both character-selection variants, "CharacterSelectionScreen" and
/// "CharacterSelectionScreenWithNativeAd" under the canvas, wired to `menu` with their
/// characters (prices from `content`) and image slots. Both start hidden.
///
/// Paths under Canvas/CharacterSelectionScreen (the same under the native-ad variant):
///   Panel/CloseButton (back to the main menu), Panel/PreviousButton, Panel/NextButton,
///   Panel/Card/Characters/Character0 … Character8 (each with its lock marks Lock and
///   Price), Panel/SelectButton (selects the character on show and opens the environment
///   selection), Panel/SelectedButton, Panel/UnlockButton, Panel/AdsButton (AdsText),
///   Panel/CantBuyPopup, Panel/PurchaseCompletePopup; the native-ad variant also has
///   Panel/NativeAdPanel.
void buildCharacterSelectionScreens(World& world, Transform& canvas, MenuHandler& menu,
                                    const GameContent& content);

}  // namespace leap
