#include "scenes/game_purchase_store.hpp"

#include <string>

#include "scenes/content.hpp"

namespace leap {

std::shared_ptr<SimulatedPurchaseStore> makeGamePurchaseStore() {
    const auto& settings = gameContent().purchaseStore;
    auto store = std::make_shared<SimulatedPurchaseStore>(settings.initializeSeconds);
    for (const std::string& id : settings.nonConsumableProductIds) {
        store->addProduct(id, false);
    }
    return store;
}

}  // namespace leap
