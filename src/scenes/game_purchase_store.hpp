#pragma once

#include <memory>

#include "platform/services/simulated_purchase_store.hpp"

namespace leap {

/// The game's purchase store: a simulated store that knows the content's permanent
/// products, none of them with a receipt, and initialises the content's number of real
/// seconds after the purchase listener starts it, or never when the content sets none.
std::shared_ptr<SimulatedPurchaseStore> makeGamePurchaseStore();

}  // namespace leap
