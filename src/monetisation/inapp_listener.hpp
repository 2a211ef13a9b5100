#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/purchase_manager.hpp"
#include "monetisation/product_grant.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/services/purchase_store.hpp"

namespace leap {

class PurchaseDialog;

/// Waits at launch for the purchase store, reads the receipts of the permanent products and
/// records which of them the player owns, then lets the splash screen load the main scene.
/// From then on it takes every result of the store: a completed purchase is recorded and
/// granted by the purchase manager (a pack or an offer exactly once, then acknowledged to the
/// store), a failed one is told to the player through the store's dialog. It survives scene
/// loads, and while it lives it is the world's purchase state (`Services::purchases`), so
/// `nonConsumableItemsUnlocked` and `isInappsDataLoaded` are read through either.
class InappListener final : public Component, public PurchaseManager {
public:
    /// Game seconds the start-up wait lasts at most, polling every `kStorePollSeconds`.
    static constexpr float kStoreWaitSeconds = 10.0f;
    static constexpr float kStorePollSeconds = 0.05f;
    /// Polls of the store before the wait gives up.
    static constexpr int kStorePolls = 200;
    /// Game seconds from a completed purchase to the grants being checked again.
    static constexpr float kRestoreDelaySeconds = 5.0f;

    /// The live instance of `world`; null until one awakes.
    static InappListener* instance(World& world);

    /// Store identifiers of the permanent products: 0 remove ads, 1 all players, 2 super
    /// offer; `nonConsumableItemsUnlocked` follows the same order.
    std::vector<std::string> nonConsumableProductIds;
    /// What each product of the store grants.
    std::vector<ProductGrant> productGrants;
    /// Tells the player how purchases ended.
    Ref<PurchaseDialog> purchaseDialog;

    /// Becomes `instance` and the world's purchase state and survives scene loads, or
    /// removes its object when another instance is live.
    void awake() override;
    /// Starts the store's initialisation and the wait for it.
    void start() override;
    /// Takes the store's results, and grants the purchases waiting for the purchase manager.
    void update() override;

    /// Marks the permanent product `productId` owned when the store holds a receipt for
    /// it; owning remove ads also writes "AdsRemoved" = 1.
    void CheckProductPurchased(const std::string& productId);
    /// A purchase completed: a permanent product is marked owned (remove ads also writes
    /// "AdsRemoved" = 1), and in every case the grants are checked again 5 game seconds
    /// later.
    void OnPurchaseComplete(std::string_view productId);
    /// Has the purchase manager grant every owned permanent product again.
    void restoreInappData();
    /// Polls the store up to `kStorePolls` times, `kStorePollSeconds` apart: once it has
    /// initialised, the data counts as loaded and every permanent product's receipt is
    /// checked; when the wait runs out, the data counts as not loaded. Either way the
    /// splash screen may then load the main scene.
    Routine waitForIAPInitialization();

private:
    void take(const PurchaseResult& result);
    /// Grants the packs and offers that wait for the purchase manager, once it lives.
    void grantWaiting();
    std::string titleOf(std::string_view productId) const;

    std::vector<PurchaseResult> waitingForGrant_;
};

}  // namespace leap
