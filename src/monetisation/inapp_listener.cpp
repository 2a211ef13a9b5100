/*
 * Carries a purchase from the store to the player. start begins the store's initialisation and a
 * routine that waits for it, reads receipts into the ownership flags and releases the splash
 * screen. Separately, update drains store results every frame through take, which grants permanent
 * products at once and queues consumables until an InappsManager lives. grantWaiting then grants
 * each queued purchase, confirms it to the store and only after that forgets its journal entry;
 * this order keeps a purchase from being lost or granted twice.
 */
#include "monetisation/inapp_listener.hpp"

#include <cstddef>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "monetisation/inapps_manager.hpp"
#include "monetisation/purchase_dialog.hpp"
#include "monetisation/purchase_grant_journal.hpp"
#include "monetisation/splash_ad_screen.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

/// The saved balance a consumable's grant adds to; empty for grants that only set values.
std::string_view balanceOf(const ProductGrant& grant) {
    switch (grant.kind) {
        case ProductGrantKind::Coins:
            return keys::kCoins;
        case ProductGrantKind::Gems:
            return keys::kGems;
        default:
            return {};
    }
}

}  // namespace

// Ties the three header constants together at compile time: 200 polls of 0.05 s must make exactly
// 10 s. Changing one means changing another, and the float product has to equal the total exactly.
static_assert(InappListener::kStorePolls * InappListener::kStorePollSeconds ==
              InappListener::kStoreWaitSeconds);

InappListener* InappListener::instance(World& world) {
    return world.system<Services>().instances().find<InappListener>();
}

void InappListener::awake() {
    // A second listener destroys its whole object and returns before usePurchases, so the first
    // one stays the world's purchase state.
    if (!world().system<Services>().instances().claim(*this)) {
        world().destroy(gameObject());
        return;
    }
    world().dontDestroyOnLoad(gameObject());
    world().system<Services>().usePurchases(*this);
}

void InappListener::start() {
    world().system<Services>().purchaseStore().initialize();
    startRoutine(waitForIAPInitialization());
}

void InappListener::update() {
    PurchaseStore& store = world().system<Services>().purchaseStore();
    // Drains everything the store has ready, so several results can be handled in one frame. This
    // runs before the grant check below, which lets a pack that completes now be granted in the
    // same frame if the manager is already alive.
    while (const std::optional<PurchaseResult> result = store.nextResult()) {
        take(*result);
    }
    if (!waitingForGrant_.empty() && InappsManager::Instance(world())) {
        grantWaiting();
    }
}

void InappListener::CheckProductPurchased(const std::string& productId) {
    const PurchaseStore& store = world().system<Services>().purchaseStore();
    if (!store.hasController()) {
        return;
    }
    const StoreProduct* product = store.withID(productId);
    // No receipt leaves the flag as it was; this method only ever sets ownership and never clears
    // it.
    if (product == nullptr || !product->hasReceipt) {
        return;
    }
    // Identifiers and flags are parallel lists with separate sizes, so the loop stops at the
    // shorter one and a surplus identifier is ignored.
    for (std::size_t index = 0;
         index < nonConsumableProductIds.size() && index < nonConsumableItemsUnlocked.size();
         ++index) {
        if (nonConsumableProductIds[index] == productId) {
            nonConsumableItemsUnlocked[index] = true;
            if (index == 0) {
                PrefStore::of(world()).setInt(keys::kAdsRemoved, 1);
            }
            return;
        }
    }
}

void InappListener::OnPurchaseComplete(std::string_view productId) {
    for (std::size_t index = 0;
         index < nonConsumableProductIds.size() && index < nonConsumableItemsUnlocked.size();
         ++index) {
        if (nonConsumableProductIds[index] == productId) {
            if (index == 0) {
                PrefStore::of(world()).setInt(keys::kAdsRemoved, 1);
            }
            nonConsumableItemsUnlocked[index] = true;
        }
    }
    // Scheduled for every completed purchase, consumables included. The later pass reads the
    // ownership flags, so a permanent product bought while no manager was alive can still get its
    // grant.
    invoke(&InappListener::restoreInappData, kRestoreDelaySeconds, "restoreInappData");
}

void InappListener::restoreInappData() {
    if (InappsManager::Instance(world())) {
        InappsManager::Instance(world())->checkAlreadyPurcahsedProducts();
    }
}

std::string InappListener::titleOf(std::string_view productId) const {
    // Falls back to the raw identifier when the store doesn't know the product, so the dialog has
    // something to show.
    const StoreProduct* product = world().system<Services>().purchaseStore().withID(productId);
    return product != nullptr ? product->title : std::string(productId);
}

void InappListener::take(const PurchaseResult& result) {
    if (!result.completed()) {
        logDebug("purchases: " + result.productId + " did not complete: " + result.message);
        if (purchaseDialog) {
            purchaseDialog->showFailure(result);
        }
        return;
    }
    OnPurchaseComplete(result.productId);
    PurchaseStore& store = world().system<Services>().purchaseStore();
    const ProductGrant* grant = grantOf(productGrants, result.productId);
    if (grant == nullptr) {
        logWarning("purchases: the store sold " + result.productId +
                   ", which grants nothing in this game");
        // Confirmed although nothing is granted, so that the store doesn't keep the purchase
        // pending.
        store.ConfirmPendingPurchase(result.transactionId);
        return;
    }
    if (grant->isConsumable()) {
        // Not confirmed here: the purchase stays pending in the store until grantWaiting has
        // granted it, so quitting in between doesn't lose it.
        waitingForGrant_.push_back(result);
        return;
    }
    // A permanent product is granted from its receipt at every start as well, so it needs no
    // more than its grant now.
    if (InappsManager::Instance(world())) {
        InappsManager::Instance(world())->grant(*grant);
    }
    store.ConfirmPendingPurchase(result.transactionId);
    // A redelivered purchase is granted silently, as it isn't the answer to something the player
    // has just done.
    if (!result.redelivered && purchaseDialog) {
        purchaseDialog->showSuccess(titleOf(result.productId));
    }
}

void InappListener::grantWaiting() {
    Services& services = world().system<Services>();
    PurchaseStore& store = services.purchaseStore();
    // The queue is emptied into a local list before any grant runs, so the loop walks a list that
    // nothing else can change. The clear afterwards is needed because a moved-from vector has no
    // guaranteed contents.
    const std::vector<PurchaseResult> waiting = std::move(waitingForGrant_);
    waitingForGrant_.clear();
    for (const PurchaseResult& purchase : waiting) {
        const ProductGrant* grant = grantOf(productGrants, purchase.productId);
        const PurchaseGrantResult granted = grantPurchaseOnce(
            services.store(), purchase.transactionId, balanceOf(*grant),
            [grant, &world = world()] { InappsManager::Instance(world)->grant(*grant); });
        if (granted == PurchaseGrantResult::NotDurable) {
            // Still pending in the store, which delivers it again at the next launch.
            continue;
        }
        // The journal entry is dropped only once the store accepts the confirmation. If it
        // doesn't, the entry stays, so a later delivery of the same transaction can be recognised
        // as already granted.
        if (store.ConfirmPendingPurchase(purchase.transactionId)) {
            forgetPurchaseGrant(services.store(), purchase.transactionId);
        }
        if (granted == PurchaseGrantResult::Granted && !purchase.redelivered && purchaseDialog) {
            purchaseDialog->showSuccess(titleOf(purchase.productId));
        }
    }
}

Routine InappListener::waitForIAPInitialization() {
    // Polls are counted rather than seconds summed, so the give-up comes after exactly
    // kStorePolls waits.
    for (int polls = 0;; ++polls) {
        // Readiness is tested before the limit, so a store that becomes ready during the last wait
        // still counts. With kStorePolls at 200 there are up to 201 checks around 200 waits, and a
        // store that is ready at once causes no wait.
        if (world().system<Services>().purchaseStore().isInitialized()) {
            isInappsDataLoaded = true;
            for (const std::string& productId : nonConsumableProductIds) {
                CheckProductPurchased(productId);
            }
            break;
        }
        if (polls >= kStorePolls) {
            isInappsDataLoaded = false;
            logDebug("purchases: the store did not initialise in time");
            break;
        }
        co_await waitForSeconds(kStorePollSeconds);
    }
    // Reached from both breaks, so a store that never initialises can't hold the player on the
    // splash screen.
    if (SplashAdScreen* splash = world().system<Services>().screens<SplashAdScreen>()) {
        splash->allowNextScene();
    }
}

}  // namespace leap
