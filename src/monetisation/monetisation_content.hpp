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
