#pragma once

#include <string>
#include <string_view>

namespace leap {

/// One product of the purchase store as the game sees it: its store identifier and whether
/// the player holds a receipt for it.
struct StoreProduct {
    std::string id;
    bool hasReceipt = false;
};

/// The purchase store the game starts at launch and then asks about: whether its
/// initialisation completed, whether it has a store controller, and the products it knows.
/// Frame-loop thread only.
class PurchaseStore {
public:
    PurchaseStore() = default;
    PurchaseStore(const PurchaseStore&) = delete;
    PurchaseStore& operator=(const PurchaseStore&) = delete;
    virtual ~PurchaseStore() = default;

    /// Starts initialising the store and returns at once; a second call changes nothing.
    virtual void initialize() = 0;
    /// True once initialisation has completed.
    virtual bool isInitialized() const = 0;
    /// True when the store has a controller to look products up with.
    virtual bool hasController() const = 0;
    /// The product with store identifier `id`; null when the store does not know it.
    virtual const StoreProduct* withID(std::string_view id) const = 0;
};

/// The store of a game without a purchase store: its initialisation completes at once, so
/// nothing waits for it, and it has no controller, so no product and no receipt is found.
class OfflinePurchaseStore final : public PurchaseStore {
public:
    void initialize() override {}
    bool isInitialized() const override { return true; }
    bool hasController() const override { return false; }
    const StoreProduct* withID(std::string_view /*id*/) const override { return nullptr; }
};

}  // namespace leap
