#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class NativeAdDisplay;
class Text;

/// The character selection screen, one component on each variant: browses the characters
/// one at a time, and selects an owned one (or any while a special offer runs) for the run,
/// leading on to the environment selection.
class CharacterSelection final : public Component {
public:
    /// One object per character in character-number order, each with an image and a
    /// `CharacterBuying`.
    std::vector<Ref<GameObject>> CharactersList;
    int currentCharacter = 0;
    Ref<GameObject> unlockButton;
    Ref<GameObject> AdsButton;
    Ref<GameObject> SelectButton;
    Ref<GameObject> SelectedButton;
    Ref<Text> adsText;
    Ref<GameObject> purchaseCompletePopup;
    Ref<Text> purchaseCompleteText;
    /// Empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;

    /// Screen shown: every character object is shown with its image off so each refreshes
    /// its ownership, and 0.01 s later the saved character is put on show.
    void onEnable() override;

    void NextCharacter();
    void PreviousCharacter();
    /// Selects the character on show unless it is locked, saves it and moves on to the
    /// environment selection.
    void SelectCharacter();
    void onClickBack();

    /// Shows every character object.
    void EnableAll();
    /// Hides every character object.
    void DisbaleAll();
    /// Takes the last shown character object as `currentCharacter`.
    void FindActiveCharacter();
    /// Shows the unlock and ad buttons for a locked character, else "select" or "selected".
    void FirstCHaracterButtons();

private:
    void setUpCharacterScreen();
    bool isLocked(int character) const;
    void showOnly(int character);
};

}  // namespace leap
