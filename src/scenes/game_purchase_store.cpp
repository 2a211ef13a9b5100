/*
 * Fills a simulated store with the content's catalogue: coin packs, gem packs and special offers
 * go in as consumables, then the permanent products as non-consumables. The overload without
 * settings takes them from the content and hands over to the other.
 */
#include "scenes/game_purchase_store.hpp"

#include <string>
#include <utility>

#include "scenes/content.hpp"

namespace leap {

std::shared_ptr<SimulatedPurchaseStore> makeGamePurchaseStore(
    std::shared_ptr<PurchaseLedger> ledger, const PurchaseStoreSettings& settings) {
    const GameContent& content = gameContent();
    auto store = std::make_shared<SimulatedPurchaseStore>(settings, std::move(ledger));
    const ShopProductsContent& products = content.shopProducts;
    for (const std::vector<ShopPack>* packs : {&products.coinPacks, &products.gemPacks}) {
        for (const ShopPack& pack : *packs) {
            store->addProduct({pack.id, ProductType::Consumable, pack.title, pack.price, false});
        }
    }
    for (const ShopItem& offer : products.specialOffers) {
        store->addProduct({offer.id, ProductType::Consumable, offer.title, offer.price, false});
    }
    const std::vector<std::string>& permanent = content.purchaseStore.nonConsumableProductIds;
    const ShopItem* items[] = {&products.removeAds, &products.allPlayers, &products.superOffer};
    // Ids and items are paired by position: id 0 sells removeAds, id 1 allPlayers and id 2
    // superOffer. The loop ends at the shorter list, so with two ids superOffer is left out and a
    // fourth id is ignored.
    for (std::size_t index = 0; index < permanent.size() && index < std::size(items); ++index) {
        store->addProduct({permanent[index], ProductType::NonConsumable, items[index]->title,
                           items[index]->price, false});
    }
    return store;
}

std::shared_ptr<SimulatedPurchaseStore> makeGamePurchaseStore(
    std::shared_ptr<PurchaseLedger> ledger) {
    return makeGamePurchaseStore(std::move(ledger), gameContent().purchaseStore.store);
}

}  // namespace leap
