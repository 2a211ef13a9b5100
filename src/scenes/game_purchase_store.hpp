#pragma once

#include <memory>

#include "platform/services/purchase_ledger.hpp"
#include "platform/services/purchase_store_settings.hpp"
#include "platform/services/simulated_purchase_store.hpp"

namespace leap {

/// The game's purchase store: the game's own store selling the content's catalogue (the
/// packs and special offers, which can be bought again, and the permanent products), on
/// `ledger` (a ledger in memory when null), behaving by `settings`.
std::shared_ptr<SimulatedPurchaseStore> makeGamePurchaseStore(
    std::shared_ptr<PurchaseLedger> ledger, const PurchaseStoreSettings& settings);
/// The same with the content's settings.
std::shared_ptr<SimulatedPurchaseStore> makeGamePurchaseStore(
    std::shared_ptr<PurchaseLedger> ledger = nullptr);

}  // namespace leap
