#include "menus/menu_content.hpp"

#include "core/characters.hpp"
#include "core/content_section.hpp"

namespace leap {
namespace {

constexpr auto kCharacters = static_cast<std::size_t>(kCharacterCount);
constexpr int kMaxPrice = 1000000;

}  // namespace

void readCharacterPrices(ContentSection& file, std::vector<CharacterPrice>& out) {
    std::vector<CharacterPrice> read;
    file.list("characters", read, kCharacters, [](ContentSection& entry, CharacterPrice& price) {
        std::size_t currency = 0;
        entry.whole("price", price.amount, 0, kMaxPrice);
        entry.choice("currency", currency, {"C", "G"});
        price.currency = currency == 0 ? "C" : "G";
    });
    if (read.empty()) {
        return;
    }
    file.require(read.size() == kCharacters,
                 "characters must list all " + std::to_string(kCharacters) + " characters");
    out = std::move(read);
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
