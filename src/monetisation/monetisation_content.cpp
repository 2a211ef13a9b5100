/*
 * Reads the purchase store, shop catalogue, ads and special-offer lengths from the content file
 * into the caller's structs. Each reader opens its named section and passes every field to
 * ContentSection with its key, its destination and, for most, a limit from the constants below.
 * Lists whose entries are told apart by position, such as the permanent products and the special
 * offers, depend on the order in the file.
 */
#include "monetisation/monetisation_content.hpp"

#include "core/content_section.hpp"

namespace leap {
namespace {

constexpr float kMaxStoreSeconds = 600.0f;
constexpr std::size_t kNonConsumableProducts = 3;
// Ten years of 366 days, or 316,224,000,000 ms. The LL on the first factor makes the whole product
// 64-bit; with a 32-bit int the last multiplication would overflow.
constexpr std::int64_t kMaxOfferMs = 10LL * 366 * 24 * 60 * 60 * 1000;
/// The shop shows up to three packs of each currency.
constexpr std::size_t kPacksPerRow = 3;
constexpr int kMaxPackAmount = 1000000;
/// Long enough for any store's price text ("US$ 1,234.99"), short enough for its button.
constexpr std::size_t kMaxPriceText = 12;
constexpr std::size_t kMaxProductId = 100;
constexpr std::size_t kMaxUnitId = 100;
constexpr std::size_t kInterstitialUnits = 3;
constexpr float kMaxNetworkSeconds = 60.0f;
constexpr int kMaxNotReadyReports = 100;
/// Long enough for any full-screen ad a player would sit through.
constexpr float kMaxAdSeconds = 60.0f;
constexpr std::size_t kMaxCreatives = 20;
constexpr std::size_t kMaxAdText = 60;
constexpr std::size_t kMaxArtName = 60;

constexpr std::size_t kMaxProductTitle = 40;
constexpr std::size_t kSpecialOffers = 3;

// Coin and gem packs share this layout; only the key and the destination differ. The minimum
// amount of 1 puts a pack that grants nothing outside the accepted range.
void readPacks(ContentSection& products, std::string_view key, std::vector<ShopPack>& out) {
    products.list(key, out, kPacksPerRow, [](ContentSection& entry, ShopPack& pack) {
        entry.text("id", pack.id, kMaxProductId);
        entry.text("title", pack.title, kMaxProductTitle);
        entry.whole("amount", pack.amount, 1, kMaxPackAmount);
        entry.text("price", pack.price, kMaxPriceText);
    });
}

// Pass withId as false for the permanent products, whose identifiers are read with the purchase
// store. The item's id is then left as it was, which is empty for a fresh ShopItem.
void readItem(ContentSection& entry, ShopItem& item, bool withId) {
    if (withId) {
        entry.text("id", item.id, kMaxProductId);
    }
    entry.text("title", item.title, kMaxProductTitle);
    entry.text("price", item.price, kMaxPriceText);
}

}  // namespace

void readPurchaseStore(ContentSection& file, PurchaseStoreContent& out) {
    file.section("purchaseStore", [&out](ContentSection& store) {
        store.optionalSeconds("initializeSeconds", out.store.initializeSeconds, kMaxStoreSeconds);
        store.number("purchaseSeconds", out.store.purchaseSeconds, 0.0f, kMaxStoreSeconds);
        // The choice works on an index, so the outcome is cast to one and back. The order of the
        // names must match the values of PurchaseOutcome: "fail" is index 1 and becomes the
        // enumerator with value 1.
        auto outcome = static_cast<std::size_t>(out.store.outcome);
        store.choice("outcome", outcome, {"complete", "fail", "cancel"});
        out.store.outcome = static_cast<PurchaseOutcome>(outcome);
        // Only the position says which product an identifier stands for, so swapping two entries
        // in the content file would swap what they unlock.
        store.texts("nonConsumableProductIds", out.nonConsumableProductIds, kNonConsumableProducts);
    });
}

void readShopProducts(ContentSection& file, ShopProductsContent& out) {
    file.section("shopProducts", [&out](ContentSection& products) {
        readPacks(products, "coinPacks", out.coinPacks);
        readPacks(products, "gemPacks", out.gemPacks);
        const auto item = [&products](std::string_view key, ShopItem& into) {
            products.section(key, [&into](ContentSection& entry) { readItem(entry, into, false); });
        };
        item("removeAds", out.removeAds);
        item("allPlayers", out.allPlayers);
        item("superOffer", out.superOffer);
        // The list is read into a copy, and out.specialOffers is replaced only after the size
        // check below.
        std::vector<ShopItem> offers = out.specialOffers;
        products.list("specialOffers", offers, kSpecialOffers,
                      [](ContentSection& entry, ShopItem& offer) { readItem(entry, offer, true); });
        // The list call is given three as its limit, but fewer would not do either: with two
        // entries, nothing could tell which offer is absent, since the offers are known by
        // position.
        products.require(offers.size() == kSpecialOffers,
                         "specialOffers must list the weekly, monthly and yearly offers");
        out.specialOffers = std::move(offers);
    });
}

void readAds(ContentSection& file, AdsContent& out) {
    file.section("ads", [&out](ContentSection& ads) {
        ads.section("units", [&out](ContentSection& units) {
            AdUnitsContent& unit = out.units;
            units.text("banner", unit.banner, kMaxUnitId);
            units.text("splashInterstitial", unit.splashInterstitial, kMaxUnitId);
            units.text("splashNative", unit.splashNative, kMaxUnitId);
            units.texts("interstitials", unit.interstitials, kInterstitialUnits);
            units.text("rewarded", unit.rewarded, kMaxUnitId);
            units.text("native", unit.native, kMaxUnitId);
            units.text("appOpen", unit.appOpen, kMaxUnitId);
        });
        // The network's settings come from two levels of the file: its behaviour from the nested
        // "network" section, but its advertiser, ad-choices picture and creatives from "ads"
        // itself.
        HouseAdSettings& network = out.network;
        ads.section("network", [&network](ContentSection& settings) {
            settings.number("initializeSeconds", network.initializeSeconds, 0.0f,
                            kMaxNetworkSeconds);
            settings.whole("notReadyReports", network.notReadyReports, 0, kMaxNotReadyReports);
            settings.flag("neverReady", network.neverReady);
            settings.number("loadSeconds", network.loadSeconds, 0.0f, kMaxNetworkSeconds);
            settings.number("fillRate", network.fillRate, 0.0f, 1.0f);
            settings.flag("loadsFail", network.loadsFail);
        });
        // An interstitial may offer its close button at once, at 0 seconds, while a rewarded ad
        // has to run for at least half a second before it earns its reward.
        ads.number("interstitialCloseSeconds", out.interstitialCloseSeconds, 0.0f, kMaxAdSeconds);
        ads.number("rewardedSeconds", out.rewardedSeconds, 0.5f, kMaxAdSeconds);
        ads.text("advertiser", network.advertiser, kMaxAdText);
        ads.text("adChoices", network.adChoicesArt, kMaxArtName);
        ads.list("creatives", network.creatives, kMaxCreatives,
                 [](ContentSection& entry, HouseAdCreative& creative) {
                     entry.text("headline", creative.headline, kMaxAdText);
                     entry.text("callToAction", creative.callToAction, kMaxAdText);
                     entry.text("art", creative.art, kMaxArtName);
                     entry.text("icon", creative.icon, kMaxArtName);
                     entry.text("backdrop", creative.backdrop, kMaxArtName);
                 });
    });
}

// The cases must match the numbers InappsManager saves for a bought offer. A saved 2, for example,
// returns monthlyMs.
std::int64_t SpecialOffersContent::lengthMs(std::int32_t offer) const {
    switch (offer) {
        case 1:
            return weeklyMs;
        case 2:
            return monthlyMs;
        case 3:
            return yearlyMs;
        default:
            return 0;
    }
}

// The minimum of 1 keeps a real offer apart from the 0 that lengthMs returns for an unknown one.
// The lengths need 64 bits: a year of 365 days is 31,536,000,000 ms, far beyond a 32-bit integer.
void readSpecialOffers(ContentSection& file, SpecialOffersContent& out) {
    file.section("specialOffers", [&out](ContentSection& offers) {
        offers.whole("weeklyMs", out.weeklyMs, 1, kMaxOfferMs);
        offers.whole("monthlyMs", out.monthlyMs, 1, kMaxOfferMs);
        offers.whole("yearlyMs", out.yearlyMs, 1, kMaxOfferMs);
    });
}

}  // namespace leap
