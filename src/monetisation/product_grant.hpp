#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace leap {

struct PurchaseStoreContent;
struct ShopProductsContent;

/// What buying a product gives: the grant operation of the purchase manager it is bound to.
enum class ProductGrantKind {
    Coins,
    Gems,
    RemoveAds,
    AllPlayers,
    SuperOffer,
    WeeklyOffer,
    MonthlyOffer,
    YearlyOffer,
};

/// The binding of one store product to its grant, with the pack's amount for coins and gems.
struct ProductGrant {
    std::string productId;
    ProductGrantKind kind = ProductGrantKind::Coins;
    int amount = 0;

    /// A pack or a special offer: it can be bought again, and each purchase is granted once.
    bool isConsumable() const {
        return kind != ProductGrantKind::RemoveAds && kind != ProductGrantKind::AllPlayers &&
               kind != ProductGrantKind::SuperOffer;
    }
};

/// The grant of every product of the catalogue: the packs, the permanent products (in the
/// order of their identifiers) and the weekly, monthly and yearly offers.
std::vector<ProductGrant> productGrants(const ShopProductsContent& products,
                                        const PurchaseStoreContent& store);

/// The grant of `productId` in `grants`; null for a product the game does not sell.
const ProductGrant* grantOf(const std::vector<ProductGrant>& grants, std::string_view productId);

}  // namespace leap
