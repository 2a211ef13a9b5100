#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/ad_manager.hpp"
#include "core/cloud_manager.hpp"
#include "core/live_instances.hpp"
#include "core/manager_binding.hpp"
#include "core/pref_store.hpp"
#include "core/purchase_manager.hpp"
#include "core/screen_bindings.hpp"
#include "platform/engine/world_system.hpp"
#include "platform/services/ad_network.hpp"
#include "platform/services/analytics_sink.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/cloud_client.hpp"
#include "platform/services/purchase_store.hpp"
#include "platform/storage/key_value_store.hpp"

namespace leap {

/// The game's services for one world, and their one owner: the platform backends (saved
/// data, analytics, clock, ad network, purchase store, cloud client) and the game's
/// managers (cloud, ads, purchases), and the live instance of each component type the game
/// reaches by its type. It lives as long as its world. Components reach it like any world
/// system, `world().system<Services>()`; free functions are handed it or what they need.
///
/// Made with the answers of a game that has nothing else: a fresh in-memory
/// store, the real clock, no analytics, no ads, a store without products, no cloud, and the
/// offline managers. The app and the test harness give it their backends right after
/// making the world, before the first scene is built. A manager component binds itself
/// when it becomes the live instance and is forgotten when it is destroyed, so nothing is
/// ever uninstalled. Frame-loop thread only.
class Services final : public WorldSystem {
public:
    explicit Services(World& world);

    /// Gives the ad network and the purchase store their turn, with the world's real time.
    void beginFrame() override;

    /// The saved data behind `PrefStore`.
    KeyValueStore& store() const { return *store_; }
    /// The saved data, in the game's words.
    PrefStore prefs() const { return PrefStore(*store_); }
    /// Shares `store` as the saved data; null gives a fresh in-memory store.
    void useStore(std::shared_ptr<KeyValueStore> store);

    AnalyticsSink& analytics() const { return *analytics_; }
    /// Events the analytics reports refill, one per kind of report, so that reporting takes
    /// nothing from the heap once each kind has been sent.
    std::array<AnalyticsEvent, 3>& reusedAnalyticsEvents() { return reusedAnalyticsEvents_; }
    /// Null drops the events again.
    void useAnalytics(std::shared_ptr<AnalyticsSink> sink);

    /// The device's local date-time.
    const Clock& clock() const { return *clock_; }
    /// The clock, for a backend that keeps reading it (the analytics file stamps lines).
    const std::shared_ptr<const Clock>& sharedClock() const { return clock_; }
    /// Null returns to the real clock.
    void useClock(std::shared_ptr<const Clock> clock);

    AdNetwork& adNetwork() const { return *adNetwork_; }
    /// Null returns to no ad network.
    void useAdNetwork(std::shared_ptr<AdNetwork> network);

    PurchaseStore& purchaseStore() const { return *purchaseStore_; }
    /// Null returns to the offline store.
    void usePurchaseStore(std::shared_ptr<PurchaseStore> store);

    CloudClient& cloudClient() const { return *cloudClient_; }
    /// Null returns to the offline client.
    void useCloudClient(std::shared_ptr<CloudClient> client);
    /// True when a cloud client was given: the game has a cloud service to sign in to.
    bool hasCloudClient() const { return hasCloudClient_; }

    /// The live cloud manager, or the offline one.
    CloudManager& cloud() const { return cloud_.get(); }
    template <ManagerComponent<CloudManager> C>
    void useCloud(C& manager) {
        cloud_.bind(manager);
    }
    void useCloud(std::shared_ptr<CloudManager> manager) { cloud_.share(std::move(manager)); }

    /// The live ad manager, or the offline one.
    AdManager& ads() const { return ads_.get(); }
    template <ManagerComponent<AdManager> C>
    void useAds(C& manager) {
        ads_.bind(manager);
    }
    void useAds(std::shared_ptr<AdManager> manager) { ads_.share(std::move(manager)); }

    /// The live purchase state, or the offline one.
    PurchaseManager& purchases() const { return purchases_.get(); }
    template <ManagerComponent<PurchaseManager> C>
    void usePurchases(C& manager) {
        purchases_.bind(manager);
    }
    void usePurchases(std::shared_ptr<PurchaseManager> manager) {
        purchases_.share(std::move(manager));
    }

    /// The live screens bound as `Screens`, an interface a folder below the menus declares,
    /// or null when no screens are bound (a run or a reward built without the menus).
    template <class Screens>
    Screens* screens() const {
        return screens_.find<Screens>();
    }
    /// Answers `screens<Screens>` with `component` for as long as it lives.
    template <class Screens, ManagerComponent<Screens> C>
    void useScreens(C& component) {
        screens_.bind<Screens>(component);
    }
    /// The live instance of each component type that has one (`Singleton` and the menus).
    LiveInstances& instances() { return instances_; }
    const LiveInstances& instances() const { return instances_; }

    /// Asks the main menus to show the stored balances again, through the hook the live
    /// menus set; nothing when there are none.
    void refreshMenus() const;
    /// Sets what `refreshMenus` calls; an empty function removes it.
    void setRefreshMenusHook(std::function<void()> hook) { refreshMenus_ = std::move(hook); }

private:
    std::shared_ptr<const Clock> clock_;
    std::shared_ptr<KeyValueStore> store_;
    std::shared_ptr<AnalyticsSink> analytics_;
    std::array<AnalyticsEvent, 3> reusedAnalyticsEvents_;
    std::shared_ptr<AdNetwork> adNetwork_;
    std::shared_ptr<PurchaseStore> purchaseStore_;
    std::shared_ptr<CloudClient> cloudClient_;
    bool hasCloudClient_ = false;
    ManagerBinding<CloudManager> cloud_{std::make_unique<OfflineCloudManager>()};
    ManagerBinding<AdManager> ads_{std::make_unique<OfflineAdManager>()};
    ManagerBinding<PurchaseManager> purchases_{std::make_unique<OfflinePurchaseManager>()};
    ScreenBindings screens_;
    std::function<void()> refreshMenus_;
    LiveInstances instances_;
};

}  // namespace leap
