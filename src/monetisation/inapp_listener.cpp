#include "monetisation/inapp_listener.hpp"

#include <cstddef>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "menus/splash_screen_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {

static_assert(InappListener::kStorePolls * InappListener::kStorePollSeconds ==
              InappListener::kStoreWaitSeconds);

void InappListener::awake() {
    if (instance && instance.get() != this) {
        destroy(gameObject());
        return;
    }
    instance = this;
    world().dontDestroyOnLoad(gameObject());
    world().system<Services>().usePurchases(*this);
}

void InappListener::start() {
    world().system<Services>().purchaseStore().initialize();
    startRoutine(waitForIAPInitialization());
}

void InappListener::CheckProductPurchased(const std::string& productId) {
    const PurchaseStore& store = world().system<Services>().purchaseStore();
    if (!store.hasController()) {
        return;
    }
    const StoreProduct* product = store.withID(productId);
    if (product == nullptr || !product->hasReceipt) {
        return;
    }
    for (std::size_t index = 0;
         index < nonConsumableProductIds.size() && index < nonConsumableItemsUnlocked.size();
         ++index) {
        if (nonConsumableProductIds[index] == productId) {
            nonConsumableItemsUnlocked[index] = true;
            if (index == 0) {
                PrefStore::setInt(keys::kAdsRemoved, 1);
            }
            return;
        }
    }
}

Routine InappListener::waitForIAPInitialization() {
    // Polls are counted rather than seconds summed, so the give-up comes after exactly
    // kStorePolls waits.
    for (int polls = 0;; ++polls) {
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
    if (SplashScreenManager::exists()) {
        SplashScreenManager::Instance().canLoadNextScene = true;
    }
}

}  // namespace leap
