#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monetisation/simulated_purchase_store.hpp"
#include "platform/engine/world_system.hpp"

namespace leap {

/// The purchase store of a game world: a simulated store that knows the permanent
/// products, installed as the game's store while the world lives. It initialises the
/// content's number of real seconds after the purchase listener starts it, or never.
class GamePurchaseStore final : public WorldSystem {
public:
    explicit GamePurchaseStore(World& world);
    ~GamePurchaseStore() override;

    SimulatedPurchaseStore& store() { return store_; }

private:
    SimulatedPurchaseStore store_;
};

}  // namespace leap
