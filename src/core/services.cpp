#include "core/services.hpp"

#include <utility>

#include "platform/app/application.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/system_clock.hpp"
#include "platform/storage/memory_store.hpp"

namespace leap {

Services::Services(World& world) : WorldSystem(world) {
    useClock(nullptr);
    useStore(nullptr);
    useAnalytics(nullptr);
    useAdNetwork(nullptr);
    usePurchaseStore(nullptr);
    useCloudClient(nullptr);
    // A phone may end a game in the background without a word, and a window that lost its
    // focus may go down with the desktop session: what was saved is put on disk first (a
    // refusal is logged by the store). Application is made here, before this object, so it
    // ends after it and never calls a listener whose services are gone.
    world.system<Application>().addPauseListener([this](bool paused) {
        if (paused) {
            store_->waitForDurability();
        }
    });
}

void Services::beginFrame() {
    const double now = world().timeState().unscaledTime;
    adNetwork_->update(now);
    purchaseStore_->update(now);
}

void Services::useStore(std::shared_ptr<KeyValueStore> store) {
    store_ = store ? std::move(store) : std::make_shared<MemoryStore>();
}

void Services::useAnalytics(std::shared_ptr<AnalyticsSink> sink) {
    analytics_ = sink ? std::move(sink) : std::make_shared<NoAnalyticsSink>();
}

void Services::useClock(std::shared_ptr<const Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void Services::useAdNetwork(std::shared_ptr<AdNetwork> network) {
    adNetwork_ = network ? std::move(network) : std::make_shared<NoAdNetwork>();
}

void Services::usePurchaseStore(std::shared_ptr<PurchaseStore> store) {
    purchaseStore_ = store ? std::move(store) : std::make_shared<OfflinePurchaseStore>();
}

void Services::useCloudClient(std::shared_ptr<CloudClient> client) {
    hasCloudClient_ = client != nullptr;
    cloudClient_ = client ? std::move(client) : std::make_shared<OfflineCloudClient>();
}

void Services::refreshMenus() const {
    if (refreshMenus_) {
        refreshMenus_();
    }
}

}  // namespace leap
