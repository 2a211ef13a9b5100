#include "platform/services/simulated_purchase_store.hpp"

#include <algorithm>

#include "platform/engine/time.hpp"

namespace leap {

void SimulatedPurchaseStore::addProduct(std::string id, bool hasReceipt) {
    auto known = std::find_if(products_.begin(), products_.end(),
                              [&](const StoreProduct& product) { return product.id == id; });
    if (known != products_.end()) {
        known->hasReceipt = hasReceipt;
        return;
    }
    products_.push_back(StoreProduct{std::move(id), hasReceipt});
}

void SimulatedPurchaseStore::initialize() {
    if (!startedAt_) {
        startedAt_ = Time::unscaledTime();
    }
}

bool SimulatedPurchaseStore::isInitialized() const {
    return startedAt_ && initializeSeconds_ &&
           Time::unscaledTime() - *startedAt_ >= static_cast<double>(*initializeSeconds_);
}

const StoreProduct* SimulatedPurchaseStore::withID(std::string_view id) const {
    if (!hasController()) {
        return nullptr;
    }
    auto found = std::find_if(products_.begin(), products_.end(),
                              [&](const StoreProduct& product) { return product.id == id; });
    return found != products_.end() ? &*found : nullptr;
}

}  // namespace leap
