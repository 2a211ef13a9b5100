#include "monetisation/monetisation_content.hpp"

#include "core/content_section.hpp"

namespace leap {
namespace {

constexpr float kMaxStoreSeconds = 600.0f;
constexpr std::size_t kNonConsumableProducts = 3;
constexpr std::int64_t kMaxOfferMs = 10LL * 366 * 24 * 60 * 60 * 1000;

}  // namespace

void readPurchaseStore(ContentSection& file, PurchaseStoreContent& out) {
    file.section("purchaseStore", [&out](ContentSection& store) {
        store.optionalSeconds("initializeSeconds", out.initializeSeconds, kMaxStoreSeconds);
        store.texts("nonConsumableProductIds", out.nonConsumableProductIds, kNonConsumableProducts);
    });
}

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

void readSpecialOffers(ContentSection& file, SpecialOffersContent& out) {
    file.section("specialOffers", [&out](ContentSection& offers) {
        offers.whole("weeklyMs", out.weeklyMs, 1, kMaxOfferMs);
        offers.whole("monthlyMs", out.monthlyMs, 1, kMaxOfferMs);
        offers.whole("yearlyMs", out.yearlyMs, 1, kMaxOfferMs);
    });
}

}  // namespace leap
