#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/house_ad_settings.hpp"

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
