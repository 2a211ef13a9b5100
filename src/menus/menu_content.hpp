#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/powerup_kind.hpp"

// The menus' sections of the content file.
namespace leap {

class ContentSection;

/// One entry of "characters": what a character costs, an amount of coins ("C") or gems
/// ("G"), and how many watched rewarded ads unlock it instead. Entry k is character k;
/// character 0 is always owned.
struct CharacterPrice {
    int amount = 0;
    std::string currency;
    int adsToUnlock = 0;
};
/// Reads "characters", which must list every character.
void readCharacterPrices(ContentSection& file, std::vector<CharacterPrice>& out);

/// "powerups": the coin price of one powerup of each kind, and the gem price of the next
/// upgrade indexed by the current level (entry 0 is never used; the list's length is the
/// highest level, at most the five level slots the screen shows).
struct PowerupShopContent {
    /// Per kind, at `powerupIndex(kind)`; read under the kind's name.
    std::array<int, kPowerupKindCount> prices{};
    std::vector<int> upgradesPrices;
};
void readPowerupShop(ContentSection& file, PowerupShopContent& out);

/// "inappPopup": game seconds before the in-app offer popup shows its close button.
struct InappPopupContent {
    float closeDelay = 0.0f;
};
void readInappPopup(ContentSection& file, InappPopupContent& out);

/// "addresses": the game's page in the store app, and the privacy-policy page.
struct AddressesContent {
    std::string storePage;
    std::string privacyPolicy;
};
void readAddresses(ContentSection& file, AddressesContent& out);

}  // namespace leap
