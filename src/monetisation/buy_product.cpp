/*
 * Starts a purchase only once the store is initialized and has a controller; true means the
 * purchase was requested, not that it was completed.
 */
#include "monetisation/buy_product.hpp"

#include "platform/engine/log.hpp"
#include "platform/services/purchase_store.hpp"

namespace leap {

bool buyProduct(PurchaseStore& store, std::string_view productId) {
    if (!store.isInitialized() || !store.hasController()) {
        logDebug("purchases: the store has not started; " + std::string(productId) +
                 " cannot be bought now");
        return false;
    }
    store.InitiatePurchase(productId);
    return true;
}

}  // namespace leap
