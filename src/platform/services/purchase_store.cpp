/*
 * Refuses each purchase request: it leaves a failed result in a single slot, and the following
 * `nextResult` hands that out and empties the slot.
 */
#include "platform/services/purchase_store.hpp"

#include <utility>

namespace leap {

void OfflinePurchaseStore::InitiatePurchase(std::string_view id) {
    refused_ = PurchaseResult{std::string(id), "", PurchaseFailureReason::PurchasingUnavailable,
                              "store: there is no purchase store", false};
}

std::optional<PurchaseResult> OfflinePurchaseStore::nextResult() {
    return std::exchange(refused_, std::nullopt);
}

}  // namespace leap
