/*
 * Builds a flat table from store product to grant out of the two content catalogues, and looks
 * products up in it. Packs carry their own amount; the other products get their kind from their
 * position in the content lists.
 */
#include "monetisation/product_grant.hpp"

#include <algorithm>
#include <array>

#include "monetisation/monetisation_content.hpp"

namespace leap {

std::vector<ProductGrant> productGrants(const ShopProductsContent& products,
                                        const PurchaseStoreContent& store) {
    std::vector<ProductGrant> grants;
    for (const ShopPack& pack : products.coinPacks) {
        grants.push_back({pack.id, ProductGrantKind::Coins, pack.amount});
    }
    for (const ShopPack& pack : products.gemPacks) {
        grants.push_back({pack.id, ProductGrantKind::Gems, pack.amount});
    }
    constexpr std::array kPermanent{ProductGrantKind::RemoveAds, ProductGrantKind::AllPlayers,
                                    ProductGrantKind::SuperOffer};
    // The shorter list ends the pairing: a fourth identifier would get no grant, and with two
    // identifiers SuperOffer has no entry.
    for (std::size_t index = 0;
         index < store.nonConsumableProductIds.size() && index < kPermanent.size(); ++index) {
        grants.push_back({store.nonConsumableProductIds[index], kPermanent[index], 0});
    }
    constexpr std::array kOffers{ProductGrantKind::WeeklyOffer, ProductGrantKind::MonthlyOffer,
                                 ProductGrantKind::YearlyOffer};
    for (std::size_t index = 0; index < products.specialOffers.size() && index < kOffers.size();
         ++index) {
        grants.push_back({products.specialOffers[index].id, kOffers[index], 0});
    }
    return grants;
}

const ProductGrant* grantOf(const std::vector<ProductGrant>& grants, std::string_view productId) {
    const auto found = std::find_if(grants.begin(), grants.end(), [&](const ProductGrant& grant) {
        return grant.productId == productId;
    });
    // Points into the caller's vector, so it is valid only while that vector lives unchanged. If
    // an identifier occurs twice, the earlier entry wins.
    return found != grants.end() ? &*found : nullptr;
}

}  // namespace leap
