/*
 * Holds one replaceable pointer to the purchase store in use, initially the built-in offline one;
 * an installed store is referenced, not owned.
 */
#include "monetisation/purchase_store.hpp"

namespace leap {
namespace {

OfflinePurchaseStore& builtIn() {
    static OfflinePurchaseStore store;
    return store;
}

PurchaseStore*& installed() {
    static PurchaseStore* store = &builtIn();
    return store;
}

}  // namespace

PurchaseStore& purchaseStore() {
    return *installed();
}

void usePurchaseStore(PurchaseStore& store) {
    installed() = &store;
}

void useOfflinePurchaseStore() {
    installed() = &builtIn();
}

}  // namespace leap
