#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/purchase_store.hpp"

namespace leap {

/// A purchase store that runs inside the game: its initialisation completes a set time of
/// real seconds after it was started, or never, and it then knows the products it was given,
/// each with or without a receipt. Receipts live only as long as the store.
class SimulatedPurchaseStore final : public PurchaseStore {
public:
    /// Real seconds from `initialize` to completed initialisation when none is given.
    static constexpr float kDefaultInitializeSeconds = 0.5f;

    /// A store that completes its initialisation `initializeSeconds` real seconds after
    /// `initialize`; with no value it never completes.
    explicit SimulatedPurchaseStore(
        std::optional<float> initializeSeconds = kDefaultInitializeSeconds)
        : initializeSeconds_(initializeSeconds) {}

    /// Adds a product, or sets the receipt of a known one.
    void addProduct(std::string id, bool hasReceipt);

    /// Starts the wait on the current world's real-time clock.
    void initialize() override;
    bool isInitialized() const override;
    /// The controller comes with completed initialisation.
    bool hasController() const override { return isInitialized(); }
    const StoreProduct* withID(std::string_view id) const override;

private:
    std::optional<float> initializeSeconds_;
    std::optional<double> startedAt_;
    std::vector<StoreProduct> products_;
};

}  // namespace leap
