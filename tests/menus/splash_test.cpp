/*
 * Plays the launch from the splash scene to the main scene on fixed frames and checks what holds
 * the change back. The splash needs a filled loading bar, a go-ahead that follows the purchase
 * store or its timeout, and loaded art; a test shortens or breaks one of these through the setup.
 * SplashWorld applies the setup before the first frame, then tests step time and read the bar, the
 * popup and the counters. The remaining tests cover the interstitial at the end of the splash and
 * the managers that outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "menus/addressable_manager.hpp"
#include "menus/splash_screen_manager.hpp"
#include "monetisation/inapp_listener.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/simulated_purchase_store.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

// The defaults describe a launch without trouble: an empty bar, loaded art, and a store that is
// ready at once and holds no receipt. A test names just the values it changes.
struct SplashSetup {
    float barStart = 0.0f;
    int uiLoaded = AddressableManager::kUILoaded;
    /// Real seconds the store takes to initialise; none: never.
    std::optional<float> storeSeconds = 0.0f;
    /// The store holds a receipt of the remove-ads product.
    bool ownsRemoveAds = false;
};

/// The game's launch on frames of 0.05 s, so every wait of the splash and the purchase
/// listener ends on a frame: the real splash scene, set up as `setup` says before its first
/// frame, and the real main scene, counted as it is built.
class SplashWorld {
public:
    static constexpr float kFrame = 0.05f;

    explicit SplashWorld(SplashSetup setup) {
        // Must be set before load, so that the store exists in this form when the scene's purchase
        // listener needs it. The setup is captured by value because the factory outlives the
        // constructor's parameter.
        game.makePurchaseStore = [setup] {
            PurchaseStoreSettings settings;
            settings.initializeSeconds = setup.storeSeconds;
            auto store = std::make_shared<SimulatedPurchaseStore>(settings);
            const std::vector<std::string>& products =
                gameContent().purchaseStore.nonConsumableProductIds;
            // The product at index 0 is the remove-ads one, so it alone can carry a receipt.
            for (std::size_t index = 0; index < products.size(); ++index) {
                store->addProduct({products[index], ProductType::NonConsumable, products[index],
                                   "$1", index == 0 && setup.ownsRemoveAds});
            }
            return store;
        };
        game.load([this](World& world) {
            // The builder keeps a pointer to this object, so a SplashWorld must stay where it was
            // constructed.
            world.scenes().registerScene(1, [this](World& w) {
                ++mainSceneBuilds;
                // Copied before the main scene is built, which freezes the splash's share of both
                // counters.
                interstitialsBeforeMainScene = ads.interstitials;
                refreshesBeforeMainScene = switches.refreshes;
                buildMainScene(w);
            });
        });
        splash = &SplashScreenManager::Instance(game.world());
        bar = splash->loadingBar;
        bar->setValue(setup.barStart);
        popup = splash->internetErrorPopup;
        art = &AddressableManager::Instance(game.world());
        art->UILoaded = setup.uiLoaded;
        listener = InappListener::instance(game.world());
    }

    void frame() { game.frames(); }
    /// Steps frames until `seconds` of game time have passed since the world started.
    void until(double seconds) {
        // The tolerance absorbs rounding in the summed frame times; without it a time a hair below
        // the target would cost an extra frame.
        while (game.world().time().time() < seconds - 1e-6) {
            frame();
        }
    }
    bool inMainScene() { return game.world().scenes().activeSceneIndex() == 1; }
    /// Steps frames until the main scene replaced the splash, at most `limit` frames.
    void untilMainScene(int limit = 100) {
        // The default of 100 frames is 5 s of game time. Reaching the limit is not reported here,
        // so callers check inMainScene themselves.
        for (int i = 0; i < limit && !inMainScene(); ++i) {
            frame();
        }
    }

    // Declared before the references below, which bind to its members: fields are initialised in
    // the order of declaration.
    test::GameHarness game{
        test::GameHarness::startedLater(test::GameHarness::Opening::Splash, kFrame)};
    test::ScriptedAds& ads = game.ads;
    test::ScriptedCloud& switches = game.cloud;
    int mainSceneBuilds = 0;
    /// What the splash had shown and refreshed when the main scene came, whose menus then
    /// refresh the switches in their own turn.
    int interstitialsBeforeMainScene = 0;
    int refreshesBeforeMainScene = 0;
    // These references turn false when their object is destroyed, which lets a test see what
    // survived the change of scene.
    Ref<SplashScreenManager> splash;
    Ref<Slider> bar;
    Ref<GameObject> popup;
    Ref<AddressableManager> art;
    Ref<InappListener> listener;
};

TEST(Splash, WaitsForTheStoreAtMostTenSecondsThenLoadsTheMainScene) {
    struct Case {
        const char* name;
        std::optional<float> storeSeconds;
        double goAheadAt;
        bool loaded;
    };
    // In the first row the store never answers, so the go-ahead comes from the timeout: 200 polls
    // in 10 s, one per frame of 0.05 s.
    const std::vector<Case> cases{
        {"never initialises: 200 polls", std::nullopt, 10.0, false},
        {"initialises after 1 s", 1.0f, 1.0, true},
        {"initialised at once", 0.0f, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar starts where its first part ends, so the splash waits for the go-ahead.
        SplashWorld w({.barStart = SplashScreenManager::kFirstPartEnd,
                       .storeSeconds = c.storeSeconds,
                       .ownsRemoveAds = true});
        // A negative time means that the go-ahead has not been seen yet.
        double goAhead = -1.0;
        // The bound of 20 s is twice the longest wait, so a splash that hangs ends the loop and
        // fails the checks below.
        while (w.game.world().time().time() < 20.0 && !w.inMainScene()) {
            w.frame();
            if (goAhead < 0.0 && w.splash->canLoadNextScene) {
                goAhead = w.game.world().time().time();
            }
            // Checked after the go-ahead is read, so a build in the same frame as the go-ahead is
            // accepted and an earlier one is not.
            if (goAhead < 0.0) {
                ASSERT_EQ(w.mainSceneBuilds, 0)
                    << "loaded without the go-ahead at " << w.game.world().time().time();
            }
        }
        // The listener starts on the first frame, one frame of 0.05 s in.
        EXPECT_NEAR(goAhead - SplashWorld::kFrame, c.goAheadAt, 1e-4);
        ASSERT_TRUE(w.inMainScene());
        EXPECT_LT(w.game.world().time().time() - goAhead, 1.0)
            << "the main scene follows the go-ahead";
        // After a timeout the launch goes on without purchase data: the store does own the
        // product, but the receipt stays unread and ads are not marked as removed.
        EXPECT_EQ(w.game.world().system<Services>().purchases().isInappsDataLoaded, c.loaded);
        EXPECT_EQ(w.game.world().system<Services>().purchases().nonConsumableItemsUnlocked[0],
                  c.loaded)
            << "receipt read";
        EXPECT_EQ(w.game.services().prefs().getInt(keys::kAdsRemoved), c.loaded ? 1 : 0);
    }
}

TEST(Splash, BarFillsInSeventyFiveStepsThenFollowsTheHeldBackLoadToTen) {
    SplashWorld w({});
    // The first step comes on the first frame, the 75th 74 waits later.
    const double lastStep = SplashWorld::kFrame + 74 * SplashScreenManager::kFillSeconds;
    // Stops one frame short of the last step, so 74 steps have been made; the single frame after
    // it brings the 75th.
    w.until(lastStep - SplashWorld::kFrame);
    EXPECT_NEAR(w.bar->value(), 74 * SplashScreenManager::kFillStep, 1e-3);
    w.frame();
    EXPECT_NEAR(w.bar->value(), 75 * SplashScreenManager::kFillStep, 1e-3);
    w.until(lastStep + SplashScreenManager::kFillSeconds - SplashWorld::kFrame);
    EXPECT_NEAR(w.bar->value(), 75 * SplashScreenManager::kFillStep, 1e-3) << "no 76th step";
    EXPECT_EQ(w.mainSceneBuilds, 0);
    // Seeded with the current value, because the listener reports changes only and the end of the
    // first part would otherwise be missing from the front.
    std::vector<float> seen{w.bar->value()};
    w.bar->onValueChanged().addListener([&seen](float value) { seen.push_back(value); });
    w.untilMainScene();
    ASSERT_TRUE(w.inMainScene());
    // At least three values are needed: the end of the first part, one from the held-back load,
    // and the full bar.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.back(), SplashScreenManager::kFullBar);
    // The full bar is taken off so that the last value left is the highest one the held-back load
    // reached.
    seen.pop_back();
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]) << "the bar never goes back";
    }
    EXPECT_NEAR(seen.front(), SplashScreenManager::kFirstPartEnd, 1e-3);
    EXPECT_NEAR(seen.back(), SplashScreenManager::kFirstPartEnd + 0.9f, 1e-3)
        << "the held-back load stops at 0.9 until the bar is full and activation allowed";
    EXPECT_EQ(w.mainSceneBuilds, 1);
}

TEST(Splash, ArtThatDidNotLoadShowsTheErrorPopupAndNeverLoadsTheMainScene) {
    SplashWorld w({.barStart = SplashScreenManager::kFirstPartEnd,
                   .uiLoaded = AddressableManager::kUIFailedToLoad});
    w.until(SplashScreenManager::kErrorPopupDelaySeconds);
    // Once the delay has passed on the world's clock the popup is still hidden; two more frames
    // are allowed for it to appear.
    EXPECT_FALSE(w.popup->activeSelf());
    w.frame();
    w.frame();
    EXPECT_TRUE(w.popup->activeSelf());
    // Far beyond the 10 s store timeout, so no later go-ahead can still bring the main scene.
    w.until(40.0);
    EXPECT_EQ(w.mainSceneBuilds, 0);
    EXPECT_TRUE(w.splash->canLoadNextScene) << "the store was ready; the art stops the splash";
    // The popup alone does not end the game; the quit request must come from the tap on its
    // button.
    EXPECT_FALSE(w.game.world().system<Application>().quitRequested());
    GameObject* ok = w.game.world().findPath("Canvas/InternetErrorPopup/Panel/OkButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(w.game.world().system<EventSystem>().tapObject(*ok));
    w.frame();
    w.frame();
    EXPECT_TRUE(w.game.world().system<Application>().quitRequested());
}

TEST(Splash, EndOfSplashInterstitialOnlyForPlayersWithAdsAndOnlyWhenSwitchedOn) {
    struct Case {
        const char* name;
        // The preference set to 1 for the row; empty means that none is set.
        std::string_view key;
        const char* cloudOffer;
        bool switchOn;
        int interstitials;
        int refreshes;
    };
    // The first two rows differ only in the switch: both refresh once, but one interstitial is
    // shown and the other is not. The other three leave the switch on and still expect neither a
    // refresh nor an interstitial, since a purchase or an offer, even one known only to the cloud,
    // rules out ads first.
    const std::vector<Case> cases{
        {"switch on", "", "", true, 1, 1},
        {"switch off", "", "", false, 0, 1},
        {"ads removed", keys::kAdsRemoved, "", true, 0, 0},
        {"special offer held", keys::kSpecialOffer, "", true, 0, 0},
        {"special offer only in the cloud", "", "Weekly", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplashWorld w({.barStart = SplashScreenManager::kFirstPartEnd});
        // Set after construction but before the first frame, so the splash already runs with these
        // values.
        w.switches.specialOfferType = c.cloudOffer;
        if (!c.key.empty()) {
            w.game.services().prefs().setInt(c.key, 1);
        }
        w.switches.canPlayAd_AutoAtEnd_SplashScreen = c.switchOn;
        w.untilMainScene();
        ASSERT_TRUE(w.inMainScene());
        // One more second in the main scene gives a late interstitial the chance to show up in the
        // total count below.
        w.until(w.game.world().time().time() + 1.0);
        EXPECT_EQ(w.interstitialsBeforeMainScene, c.interstitials);
        EXPECT_EQ(w.refreshesBeforeMainScene, c.refreshes);
        EXPECT_EQ(w.ads.interstitials, c.interstitials) << "no interstitial comes later";
    }
}

TEST(Splash, ManagersSurviveIntoTheMainSceneAndItsCopiesRemoveThemselves) {
    SplashWorld w({.barStart = SplashScreenManager::kFirstPartEnd});
    // This main scene brings its own copy of both managers, which sets up the clash with the ones
    // carried over from the splash.
    w.game.world().scenes().registerScene(1, [](World& world) {
        buildMainScene(world);
        world.createObject("AddressableManager").addComponent<AddressableManager>();
        world.createObject("InappListener").addComponent<InappListener>();
    });
    w.untilMainScene();
    ASSERT_TRUE(w.inMainScene());
    // Gives the copies a frame to remove themselves before anything is counted.
    w.frame();
    EXPECT_TRUE(w.splash);
    EXPECT_TRUE(w.art);
    EXPECT_TRUE(w.listener);
    EXPECT_FALSE(w.bar) << "the splash's own screen goes with its scene";
    // The instance lookups must still lead to the managers from the splash; a copy taking over
    // would lose the state gathered there.
    EXPECT_EQ(&AddressableManager::Instance(w.game.world()), w.art.get());
    EXPECT_EQ(InappListener::instance(w.game.world()), w.listener.get());
    // The listener is itself the purchase manager that the services hand out, so this must be the
    // survivor too and not a removed copy.
    EXPECT_EQ(&w.game.world().system<Services>().purchases(),
              static_cast<PurchaseManager*>(w.listener.get()));
    EXPECT_EQ(w.game.world().findObjectsOfType<AddressableManager>().size(), 1u);
    EXPECT_EQ(w.game.world().findObjectsOfType<InappListener>().size(), 1u);
}

}  // namespace
}  // namespace leap
