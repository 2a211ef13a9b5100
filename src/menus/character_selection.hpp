#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class CharacterBuying;
class GameObject;
class NativeAdDisplay;
class Text;

/// The character selection screen, one component on each variant: browses the characters
/// one at a time, selects an owned one (or any while a special offer runs) for the run,
/// leading on to the environment selection, and unlocks a locked one for coins or gems or
/// step by step by watched rewarded ads.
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
    /// Buys the character on show with its price (`CharacterBuying::BuyPlayer`).
    void BuyPlayer();
    /// Asks for a rewarded ad towards the character on show.
    void BuyWithAds();
    /// A rewarded ad for a character was watched: one more ad counts towards the character
    /// on show, which is unlocked once its ads are all watched.
    void BuyPlayerAdWatched();
    /// Shows the success popup of a new character.
    void showUnlocked();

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
    CharacterBuying* buyingOf(int character) const;
    void showOnly(int character);
};

}  // namespace leap
