#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/house_ad_settings.hpp"
#include "platform/services/purchase_store_settings.hpp"

// The monetisation sections of the content file.
namespace leap {

class ContentSection;

/// "purchaseStore": how the game's own purchase store behaves (its start, empty: it never
/// starts, and the splash gives up waiting after its 10 seconds; the time a confirmed
/// purchase takes and how it ends: "complete", "fail" or "cancel"), and the store
/// identifiers of the permanent products: remove ads, all players, super offer.
struct PurchaseStoreContent {
    PurchaseStoreSettings store;
    std::vector<std::string> nonConsumableProductIds;
};
void readPurchaseStore(ContentSection& file, PurchaseStoreContent& out);

/// One coin or gem pack of the shop: its store identifier, the store's title for it, what
/// it grants and the price the store shows for it.
struct ShopPack {
    std::string id;
    std::string title;
    int amount = 0;
    std::string price;
};

/// A product of the store that is not a pack: its title and price (and, for the special
/// offers, its store identifier; the permanent products' identifiers are those of
/// "purchaseStore").
struct ShopItem {
    std::string id;
    std::string title;
    std::string price;
};

/// "shopProducts": the store's catalogue: one to three coin packs and gem packs, the three
/// permanent products, and the weekly, monthly and yearly special offers, in that order.
struct ShopProductsContent {
    std::vector<ShopPack> coinPacks;
    std::vector<ShopPack> gemPacks;
    ShopItem removeAds;
    ShopItem allPlayers;
    ShopItem superOffer;
    std::vector<ShopItem> specialOffers;
};
void readShopProducts(ContentSection& file, ShopProductsContent& out);

/// The ad units the ad manager asks the network for. The interstitial units are tried in
/// their order.
struct AdUnitsContent {
    std::string banner;
    std::string splashInterstitial;
    std::string splashNative;
    std::vector<std::string> interstitials;
    std::string rewarded;
    std::string native;
    std::string appOpen;
};

/// "ads": the ad units, how the house ad network behaves ("network", its creatives and
/// advertiser), and how long its full-screen ads play: an interstitial's close button comes
/// after `interstitialCloseSeconds`, a rewarded ad earns its reward after `rewardedSeconds`.
/// Real seconds.
struct AdsContent {
    AdUnitsContent units;
    HouseAdSettings network;
    float interstitialCloseSeconds = 0.0f;
    float rewardedSeconds = 0.0f;
};
void readAds(ContentSection& file, AdsContent& out);

/// "specialOffers": the length of each special offer, in milliseconds.
struct SpecialOffersContent {
    std::int64_t weeklyMs = 0;
    std::int64_t monthlyMs = 0;
    std::int64_t yearlyMs = 0;

    /// The length of the offer stored as "SpecialOffer" (1 weekly, 2 monthly, 3 yearly);
    /// 0 for any other value.
    std::int64_t lengthMs(std::int32_t offer) const;
};
void readSpecialOffers(ContentSection& file, SpecialOffersContent& out);

}  // namespace leap
