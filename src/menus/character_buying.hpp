#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class Text;

/// One character on the character selection screen: its number (also its ownership key),
/// its price, the lock marks shown while it is not owned, and its purchase.
class CharacterBuying final : public Component {
public:
    /// The character's number as text; also its saved ownership key.
    std::string CharacterNumber;
    int RequiredAssetAmount = 0;
    /// "C" coins or "G" gems; any other value makes the character unbuyable.
    std::string RequiredAssetType;
    /// Owned; refreshed each time the object is shown.
    bool Bought = false;
    Ref<GameObject> Child;
    Ref<GameObject> Child2;
    Ref<GameObject> cantBuyPopup;
    Ref<Text> cantBuyText;
    Ref<GameObject> ShopCoins;
    Ref<GameObject> shopGems;

    /// Reads the ownership flag; the lock marks show while it is "false", unless a special
    /// offer lets every character play.
    void onEnable() override;

    /// Pays the price and unlocks the character, showing the success popup of the screen
    /// that holds it; with too little of the currency, shows the not-enough popup and its
    /// way to that currency instead. A balance of exactly the price buys.
    void BuyPlayer();
};

}  // namespace leap
