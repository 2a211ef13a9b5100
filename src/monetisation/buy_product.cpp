/*
 * Hands a product id to the purchase store once the store is initialized and has a controller;
 * otherwise it logs the refusal and returns false.
 */
#include "monetisation/buy_product.hpp"

#include "core/services.hpp"
#include "platform/engine/log.hpp"

namespace leap {

bool buyProduct(std::string_view productId) {
    PurchaseStore& store = Services::current().purchaseStore();
    if (!store.isInitialized() || !store.hasController()) {
        logDebug("purchases: the store has not started; " + std::string(productId) +
                 " cannot be bought now");
        return false;
    }
    store.InitiatePurchase(productId);
    return true;
}

}  // namespace leap
