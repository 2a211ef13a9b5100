#pragma once

#include <string>
#include <vector>

// The menus' sections of the content file.
namespace leap {

class ContentSection;

/// One entry of "characters": what a character costs, an amount of coins ("C") or gems
/// ("G"). Entry k is character k; character 0 is always owned.
struct CharacterPrice {
    int amount = 0;
    std::string currency;
};
/// Reads "characters", which must list every character.
void readCharacterPrices(ContentSection& file, std::vector<CharacterPrice>& out);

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
