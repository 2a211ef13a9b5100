#include "monetisation/monetisation_content.hpp"

#include "core/content_section.hpp"

namespace leap {
namespace {

constexpr float kMaxStoreSeconds = 600.0f;
constexpr std::size_t kNonConsumableProducts = 3;
constexpr std::int64_t kMaxOfferMs = 10LL * 366 * 24 * 60 * 60 * 1000;
/// The shop shows up to three packs of each currency.
constexpr std::size_t kPacksPerRow = 3;
constexpr int kMaxPackAmount = 1000000;
/// Long enough for any store's price text ("US$ 1,234.99"), short enough for its button.
constexpr std::size_t kMaxPriceText = 12;
constexpr std::size_t kMaxProductId = 100;
constexpr float kMaxDevelopmentAdSeconds = 30.0f;

void readPacks(ContentSection& products, std::string_view key, std::vector<ShopPack>& out) {
    products.list(key, out, kPacksPerRow, [](ContentSection& entry, ShopPack& pack) {
        entry.text("id", pack.id, kMaxProductId);
        entry.whole("amount", pack.amount, 1, kMaxPackAmount);
        entry.text("price", pack.price, kMaxPriceText);
    });
}

}  // namespace

void readPurchaseStore(ContentSection& file, PurchaseStoreContent& out) {
    file.section("purchaseStore", [&out](ContentSection& store) {
        store.optionalSeconds("initializeSeconds", out.initializeSeconds, kMaxStoreSeconds);
        store.texts("nonConsumableProductIds", out.nonConsumableProductIds, kNonConsumableProducts);
    });
}

void readShopProducts(ContentSection& file, ShopProductsContent& out) {
    file.section("shopProducts", [&out](ContentSection& products) {
        readPacks(products, "coinPacks", out.coinPacks);
        readPacks(products, "gemPacks", out.gemPacks);
        products.text("removeAdsPrice", out.removeAdsPrice, kMaxPriceText);
        products.text("allPlayersPrice", out.allPlayersPrice, kMaxPriceText);
        products.text("superOfferPrice", out.superOfferPrice, kMaxPriceText);
    });
}

void readDevelopmentAds(ContentSection& file, DevelopmentAdsContent& out) {
    file.section("developmentAds", [&out](ContentSection& ads) {
        ads.flag("enabled", out.enabled);
        ads.number("seconds", out.seconds, 0.5f, kMaxDevelopmentAdSeconds);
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
