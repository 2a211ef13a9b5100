#pragma once

#include <string>
#include <vector>

#include "core/purchase_manager.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

/// Waits at launch for the purchase store, reads the receipts of the permanent products and
/// records which of them the player owns, then lets the splash screen load the main scene.
/// It survives scene loads, and while it lives it is the world's purchase state
/// (`Services::purchases`), so `nonConsumableItemsUnlocked` and `isInappsDataLoaded` are
/// read through either.
class InappListener final : public Component, public PurchaseManager {
public:
    /// Game seconds the start-up wait lasts at most, polling every `kStorePollSeconds`.
    static constexpr float kStoreWaitSeconds = 10.0f;
    static constexpr float kStorePollSeconds = 0.05f;
    /// Polls of the store before the wait gives up.
    static constexpr int kStorePolls = 200;

    /// The live instance; empty until one awakes.
    static inline Ref<InappListener> instance;

    /// Store identifiers of the permanent products: 0 remove ads, 1 all players, 2 super
    /// offer; `nonConsumableItemsUnlocked` follows the same order.
    std::vector<std::string> nonConsumableProductIds;

    /// Becomes `instance` and the world's purchase state and survives scene loads, or
    /// removes its object when another instance is live.
    void awake() override;
    /// Starts the store's initialisation and the wait for it.
    void start() override;

    /// Marks the permanent product `productId` owned when the store holds a receipt for
    /// it; owning remove ads also writes "AdsRemoved" = 1.
    void CheckProductPurchased(const std::string& productId);
    /// Polls the store up to `kStorePolls` times, `kStorePollSeconds` apart: once it has
    /// initialised, the data counts as loaded and every permanent product's receipt is
    /// checked; when the wait runs out, the data counts as not loaded. Either way the
    /// splash screen may then load the main scene.
    Routine waitForIAPInitialization();
};

}  // namespace leap
