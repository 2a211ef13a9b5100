#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The monetisation sections of the content file.
namespace leap {

class ContentSection;

/// "purchaseStore": the real seconds the simulated purchase store takes to initialise at
/// launch (empty: it never does, and the splash gives up waiting after its 10 seconds), and
/// the store identifiers of the permanent products: remove ads, all players, super offer.
struct PurchaseStoreContent {
    std::optional<float> initializeSeconds;
    std::vector<std::string> nonConsumableProductIds;
};
void readPurchaseStore(ContentSection& file, PurchaseStoreContent& out);

/// One coin or gem pack of the shop: its store identifier, what it grants and the price
/// the store shows for it.
struct ShopPack {
    std::string id;
    int amount = 0;
    std::string price;
};

/// "shopProducts": the products of the shop with the prices the store shows: one to three
/// coin packs and gem packs, and the prices of the permanent products (whose identifiers
/// are those of "purchaseStore").
struct ShopProductsContent {
    std::vector<ShopPack> coinPacks;
    std::vector<ShopPack> gemPacks;
    std::string removeAdsPrice;
    std::string allPlayersPrice;
    std::string superOfferPrice;
};
void readShopProducts(ContentSection& file, ShopProductsContent& out);

/// "developmentAds": a stand-in for rewarded ads while the game has no ad network: when
/// enabled, a character's ad step plays a development ad for `seconds` of real time and
/// counts it as watched; when disabled, the ad network alone answers (and without one,
/// nothing is granted).
struct DevelopmentAdsContent {
    bool enabled = false;
    float seconds = 0.0f;
};
void readDevelopmentAds(ContentSection& file, DevelopmentAdsContent& out);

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
