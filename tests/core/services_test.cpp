/*
 * Exercises the per-world registry through which game code reaches its store, clock, ads,
 * purchases, cloud and screens. Without a backend each slot tested gives a fixed offline answer;
 * installing one replaces that answer until it is taken back or, for an object living in the
 * scene, destroyed. The tests also cover separation between worlds, and the wait for the disk when
 * the application goes to the background. Services must be added to a world before anything in it
 * asks for them.
 */
#include "core/services.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pref_store.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/clock.hpp"
#include "platform/storage/memory_store.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

TEST(Services, WithoutBackendsEveryServiceGivesTheOfflineAnswer) {
    World world;
    Services& services = test::addServices(world);
    EXPECT_EQ(world.findSystem<Services>(), &services);

    services.prefs().setInt("Coins", 5);
    // The value written through the preferences comes back through the store, so both share one
    // working store even when none was installed.
    EXPECT_EQ(services.store().getInt("Coins", 0), 5);
    EXPECT_GT(services.clock().nowTicks(), Clock::ticksFromDate(2020, 1, 1));
    // The capture has to exist before the event is sent, or the log line would be missed.
    LogCapture log;
    services.analytics().send({"design", {}});
    EXPECT_TRUE(log.contains("analytics: no sink installed"));

    // The offline store reports itself initialized yet has no controller, so code that needs a
    // controller must ask for it separately.
    EXPECT_TRUE(services.purchaseStore().isInitialized());
    EXPECT_FALSE(services.purchaseStore().hasController());
    // Offline calls answer with a faulted result, so callers have a failure to handle and do not
    // wait for a reply.
    EXPECT_TRUE(services.cloudClient().authenticate().isFaulted());
    EXPECT_TRUE(services.adNetwork().initialize().isFaulted());

    const CloudManager& cloud = services.cloud();
    EXPECT_FALSE(cloud.isSignedIn());
    EXPECT_FALSE(cloud.canPlayAd_AutoAtEnd_SplashScreen);
    EXPECT_FALSE(cloud.canPlayNativeAd_ExitConfirmationScreen);
    EXPECT_EQ(cloud.specialOfferType, "");
    EXPECT_FALSE(services.ads().nativeLoaded);
    EXPECT_FALSE(services.ads().isAdLoadingScreenShowing());
    EXPECT_TRUE(services.purchases().isInappsDataLoaded);
    EXPECT_FALSE(services.purchases().nonConsumableItemsUnlocked[0]);
}

/// A purchase state that lives on a scene object, as the purchase listener does.
class OwningListener final : public Component, public PurchaseManager {
public:
    void awake() override {
        // The offline manager leaves this flag false, so true tells the tests which of the two is
        // answering.
        nonConsumableItemsUnlocked[0] = true;
        // The listener is passed by reference and stays owned by its scene object, so the binding
        // has to end with the component's life.
        world().system<Services>().usePurchases(*this);
    }
};

TEST(Services, ABoundManagerAnswersWhileItLivesAndIsForgottenWhenDestroyed) {
    World world;
    Services& services = test::addServices(world);
    GameObject& object = world.createObject("Listener");
    // Adding the component runs `awake` at once, so the listener is already bound on the next line
    // without a step.
    OwningListener& listener = object.addComponent<OwningListener>();
    EXPECT_EQ(&services.purchases(), &listener);
    EXPECT_TRUE(services.purchases().nonConsumableItemsUnlocked[0]);

    world.destroy(object);
    // Destruction is carried out by the step, and only then is the offline manager expected back.
    world.step(1.0f / 60.0f);
    EXPECT_NE(&services.purchases(), static_cast<PurchaseManager*>(&listener));
    EXPECT_FALSE(services.purchases().nonConsumableItemsUnlocked[0]);
    EXPECT_TRUE(services.purchases().isInappsDataLoaded);
}

TEST(Services, ASharedManagerAnswersUntilItIsTakenBack) {
    World world;
    Services& services = test::addServices(world);
    auto cloud = std::make_shared<OfflineCloudManager>();
    cloud->specialOfferType = "Weekly";
    services.useCloud(cloud);
    EXPECT_EQ(services.cloud().specialOfferType, "Weekly");
    // Passing null takes the shared manager out and brings back the offline one, whose offer type
    // is empty. The test still holds `cloud`, so the change does not come from the manager being
    // freed.
    services.useCloud(nullptr);
    EXPECT_EQ(services.cloud().specialOfferType, "");
}

TEST(Services, EachWorldHasItsOwnServices) {
    // Shared ownership keeps this store and its data alive after the first world ends.
    auto kept = std::make_shared<MemoryStore>();
    {
        World first;
        test::addServices(first).useStore(kept);
        first.system<Services>().prefs().setInt("LevelNumber", 7);
        // The hook fails the test if it is ever called, so the refresh in the second world proves
        // that hooks are not shared.
        first.system<Services>().setRefreshMenusHook([] { FAIL() << "a hook of an ended world"; });
    }
    World second;
    test::addServices(second);
    EXPECT_EQ(second.system<Services>().prefs().getInt("LevelNumber", 1), 1)
        << "a fresh world starts on fresh data";
    // No hook is set in this world, so the call has to do nothing.
    second.system<Services>().refreshMenus();
    second.system<Services>().useStore(kept);
    EXPECT_EQ(second.system<Services>().prefs().getInt("LevelNumber", 1), 7)
        << "a store handed on keeps its data";
}

/// Two interfaces a lower folder might declare for the screens above it.
class RunReports {
public:
    virtual ~RunReports() = default;
    virtual int lives() const = 0;
};
class RewardReports {
public:
    virtual ~RewardReports() = default;
    virtual int claimed() const = 0;
};

/// Screens that implement both, after a base of their own, so each interface sits at an
/// offset inside the component.
class BothScreens final : public Component, public RunReports, public RewardReports {
public:
    int lives() const override { return 3; }
    int claimed() const override { return 7; }
};
class RunOnlyScreens final : public Component, public RunReports {
public:
    int lives() const override { return 1; }
};

TEST(Services, BoundScreensAnswerForEachInterfaceWhileTheyLive) {
    World world;
    Services& services = test::addServices(world);
    EXPECT_EQ(services.screens<RunReports>(), nullptr) << "no screens are bound at first";

    GameObject& object = world.createObject("Screens");
    BothScreens& both = object.addComponent<BothScreens>();
    services.useScreens<RunReports>(both);
    services.useScreens<RewardReports>(both);
    // The two interfaces lie at different addresses inside the component, so each binding must
    // keep a pointer already converted to its own interface. The cast makes the same conversion
    // for the comparison. A pointer to the component reused for both would call through the wrong
    // table.
    ASSERT_EQ(services.screens<RunReports>(), static_cast<RunReports*>(&both));
    ASSERT_EQ(services.screens<RewardReports>(), static_cast<RewardReports*>(&both));
    EXPECT_EQ(services.screens<RunReports>()->lives(), 3);
    EXPECT_EQ(services.screens<RewardReports>()->claimed(), 7);

    RunOnlyScreens& other = world.createObject("Other").addComponent<RunOnlyScreens>();
    // Bindings are kept by interface type, so this replaces the run reports and leaves the reward
    // reports with the first component.
    services.useScreens<RunReports>(other);
    EXPECT_EQ(services.screens<RunReports>()->lives(), 1) << "a later binding replaces";
    EXPECT_EQ(services.screens<RewardReports>()->claimed(), 7) << "the other one stays";

    // The destroyed component was once bound for both interfaces but now holds only the reward
    // reports. Its end must clear that slot and leave the run reports, since rebound to the other
    // component, alone.
    world.destroy(object);
    world.step(1.0f / 60.0f);
    EXPECT_EQ(services.screens<RewardReports>(), nullptr) << "destroyed screens are forgotten";
    EXPECT_EQ(services.screens<RunReports>()->lives(), 1);

    World elsewhere;
    test::addServices(elsewhere);
    EXPECT_EQ(elsewhere.system<Services>().screens<RunReports>(), nullptr)
        << "each world binds its own screens";
}

/// A store in memory that notes how many writes it had taken at each wait for the disk.
class DurabilityRecordingStore final : public KeyValueStore {
public:
    std::vector<int> writesAtEachWait;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override {
        return values_.getInt(key, defaultValue);
    }
    bool setInt(std::string_view key, std::int32_t value) override {
        // Sets and removals all raise the count, whether or not the inner store accepts the
        // change.
        ++writes_;
        return values_.setInt(key, value);
    }
    std::string getText(std::string_view key, std::string_view defaultValue) const override {
        return values_.getText(key, defaultValue);
    }
    bool setText(std::string_view key, std::string_view value) override {
        ++writes_;
        return values_.setText(key, value);
    }
    bool remove(std::string_view key) override {
        ++writes_;
        return values_.remove(key);
    }
    std::vector<StoreEntry> entries() const override { return values_.entries(); }
    bool waitForDurability() override {
        // Recording the running total shows which writes came before the wait: a write made after
        // it appears only in the next entry.
        writesAtEachWait.push_back(writes_);
        return true;
    }

private:
    MemoryStore values_;
    int writes_ = 0;
};

TEST(Services, GoingToTheBackgroundPutsEverySavedValueOnDisk) {
    World world;
    auto store = std::make_shared<DurabilityRecordingStore>();
    test::addServices(world).useStore(store);
    Application& app = world.system<Application>();
    world.system<Services>().prefs().setInt("Coins", 5);
    world.system<Services>().prefs().setString("PlayerName", "Skyhopper");

    app.setInBackground(true);
    // The two values saved above were both written before the single wait.
    EXPECT_EQ(store->writesAtEachWait, std::vector<int>{2});
    world.system<Services>().prefs().setInt("Coins", 6);
    app.setInBackground(false);
    EXPECT_EQ(store->writesAtEachWait, std::vector<int>{2}) << "coming back waits for nothing";
    app.setInBackground(true);
    // The third write came before this second wait, and returning to the foreground added no
    // entry, so the list reads 2, 3.
    EXPECT_EQ(store->writesAtEachWait, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace leap
