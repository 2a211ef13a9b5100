/*
 * Reads the menus' sections of the content file into plain structs, checking ranges as it goes.
 * Each reader names a section and its keys, and passes the allowed minimum and maximum along with
 * the field to fill. Character prices are gathered aside and handed over as a whole, while the
 * other readers fill the caller's struct directly.
 */
#include "menus/menu_content.hpp"

#include "core/characters.hpp"
#include "core/content_section.hpp"

namespace leap {
namespace {

constexpr auto kCharacters = static_cast<std::size_t>(kCharacterCount);
constexpr int kMaxPrice = 1000000;
constexpr int kMaxAdsToUnlock = 100;
/// The powerups screen shows five level slots per powerup.
constexpr std::size_t kUpgradeLevels = 5;

}  // namespace

void readCharacterPrices(ContentSection& file, std::vector<CharacterPrice>& out) {
    // Filled aside so that a list with errors never replaces the prices the caller already holds.
    std::vector<CharacterPrice> read;
    file.list("characters", read, kCharacters, [](ContentSection& entry, CharacterPrice& price) {
        std::size_t currency = 0;
        entry.whole("price", price.amount, 0, kMaxPrice);
        entry.choice("currency", currency, {"C", "G"});
        // The choice yields a position in the list above it: 0 stores "C", 1 stores "G".
        price.currency = currency == 0 ? "C" : "G";
        entry.whole("ads", price.adsToUnlock, 0, kMaxAdsToUnlock);
    });
    // An empty list ends here, before the length check, and leaves the caller's prices as they
    // were.
    if (read.empty()) {
        return;
    }
    file.require(read.size() == kCharacters,
                 "characters must list all " + std::to_string(kCharacters) + " characters");
    // Starts at 1 because character 0 is always owned, so its ad count may stay 0.
    for (std::size_t character = 1; character < read.size(); ++character) {
        file.require(read[character].adsToUnlock >= 1,
                     "characters[" + std::to_string(character) +
                         "].ads must be at least 1: ads are the other way to unlock it");
    }
    if (!file.failed()) {
        out = std::move(read);
    }
}

void readPowerupShop(ContentSection& file, PowerupShopContent& out) {
    file.section("powerups", [&out](ContentSection& powerups) {
        powerups.section("prices", [&out](ContentSection& prices) {
            for (const PowerupKindInfo& kind : kPowerupTable) {
                prices.whole(kind.name, out.prices[powerupIndex(kind.kind)], 0, kMaxPrice);
            }
        });
        powerups.wholeNumbers("upgradesPrices", out.upgradesPrices, 0, kMaxPrice, kUpgradeLevels);
    });
}

void readInappPopup(ContentSection& file, InappPopupContent& out) {
    file.section("inappPopup", [&out](ContentSection& popup) {
        popup.number("closeDelay", out.closeDelay, 0.0f, 60.0f);
    });
}

void readAddresses(ContentSection& file, AddressesContent& out) {
    file.section("addresses", [&out](ContentSection& addresses) {
        addresses.address("storePage", out.storePage);
        addresses.address("privacyPolicy", out.privacyPolicy);
    });
}

}  // namespace leap
