#include "scenes/game_purchase_store.hpp"

#include "scenes/content.hpp"

namespace leap {

GamePurchaseStore::GamePurchaseStore(World& world)
    : WorldSystem(world), store_(gameContent().purchaseStore.initializeSeconds) {
    for (const std::string& id : gameContent().purchaseStore.nonConsumableProductIds) {
        store_.addProduct(id, false);
    }
    usePurchaseStore(store_);
}

GamePurchaseStore::~GamePurchaseStore() {
    if (&purchaseStore() == &store_) {
        useOfflinePurchaseStore();
    }
}

}  // namespace leap
