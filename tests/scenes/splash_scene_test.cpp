/*
 * Plays the splash scene to chosen moments of game time and checks three ways it can go: the main
 * scene takes over, the purchase store never initialises, or the art folder is missing. Each test
 * opens its own game on the splash, steps it with a shared helper, and looks at the active scene,
 * the managers and the popups. Checks often come in pairs just before and just after an event,
 * which pins down when it happens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "menus/addressable_manager.hpp"
#include "menus/splash_screen_manager.hpp"
#include "monetisation/inapp_listener.hpp"
#include "platform/services/simulated_purchase_store.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

/// Runs frames until `seconds` of game time have passed since the game started.
void until(test::GameHarness& game, double seconds) {
    // The 1e-6 slack accepts a clock that rounding left just short of the target, which would
    // otherwise cost one more frame. A target already passed runs no frames, so calls must go in
    // rising order.
    while (game.world().timeState().time + 1e-6 < seconds) {
        game.frames();
    }
}

constexpr auto kSplash = test::GameHarness::Opening::Splash;

TEST(SplashScene, FillsItsBarThenTheMainSceneReplacesItAndItsManagersLiveOn) {
    test::GameHarness game(1234, nullptr, kSplash);
    until(game, 18.0);
    ASSERT_EQ(game.world().scenes().activeSceneIndex(), 0);
    const GameObject* bar = game.world().findPath("Canvas/LoadingBar");
    ASSERT_NE(bar, nullptr);
    // The bar gains 0.12 every 0.25 s, so 18 s make 72 steps and 72 * 0.12 = 8.64. The tolerance
    // allows one step either way.
    EXPECT_NEAR(bar->getComponent<Slider>()->value(), 8.64f, 0.13f);
    EXPECT_TRUE(InappListener::instance(game.world())->isInappsDataLoaded);

    until(game, 20.0);
    ASSERT_EQ(game.world().scenes().activeSceneIndex(), 1);
    for (const char* root : {"SplashScreenManager", "AddressableManager", "InappListener",
                             "MenuVideo", "MenuHandler"}) {
        EXPECT_NE(game.world().findPath(root), nullptr) << root;
    }
    EXPECT_EQ(AddressableManager::Instance(game.world()).UILoaded, AddressableManager::kUILoaded);
    EXPECT_EQ(AddressableManager::Instance(game.world()).sprites.size(), 193u);
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));
    EXPECT_TRUE(game.isShown("Canvas/SpecialOffersScreen"));
    EXPECT_FALSE(game.isShown("Canvas/InappsErrorPopup"));
    // The menus show the video backdrop the splash started, which replaces the still.
    until(game, 21.0);
    EXPECT_TRUE(game.isShown("MenuVideo/Frame"));
    EXPECT_FALSE(game.isShown("Canvas/MainMenu/StaticBG"));
}

TEST(SplashScene, AStoreThatNeverInitialisesIsWaitedFor200PollsAndThenTheGameGoesOn) {
    test::GameHarness game(test::GameHarness::startedLater(kSplash));
    // The factory has to be in place before start(), which is why the game is built with
    // startedLater.
    game.makePurchaseStore = [] {
        return std::make_shared<SimulatedPurchaseStore>(PurchaseStoreSettings{std::nullopt});
    };
    game.start();
    // 200 polls at 0.05 s end at 10 s, so 9.9 and 10.1 lie on either side of the last one.
    until(game, 9.9);
    EXPECT_FALSE(SplashScreenManager::Instance(game.world()).canLoadNextScene);
    until(game, 10.1);
    EXPECT_TRUE(SplashScreenManager::Instance(game.world()).canLoadNextScene);
    EXPECT_FALSE(InappListener::instance(game.world())->isInappsDataLoaded);

    until(game, 20.0);
    ASSERT_EQ(game.world().scenes().activeSceneIndex(), 1);
    // The run controller tells the player the purchases did not load.
    EXPECT_TRUE(game.isShown("Canvas/InappsErrorPopup"));
}

TEST(SplashScene, WithoutTheArtFolderItShowsItsErrorPopupWhoseButtonQuits) {
    // The content is read once per process; it must come from the real folder.
    gameContent();
    const test::TempDir dir;
    const char* previous = std::getenv("LEAPLING_ASSETS");
    // The value is copied because setenv may invalidate the pointer getenv returned.
    const std::string kept = previous != nullptr ? previous : "";
    setenv("LEAPLING_ASSETS", (dir.path() / "missing").c_str(), 1);
    auto game = std::make_unique<test::GameHarness>(1234, nullptr, kSplash);
    // A variable that was unset is removed again, not left set to an empty string.
    if (previous != nullptr) {
        setenv("LEAPLING_ASSETS", kept.c_str(), 1);
    } else {
        unsetenv("LEAPLING_ASSETS");
    }
    EXPECT_EQ(AddressableManager::Instance(game->world()).UILoaded,
              AddressableManager::kUIFailedToLoad);

    until(*game, 20.6);
    EXPECT_FALSE(game->isShown("Canvas/InternetErrorPopup"));
    until(*game, 21.0);
    ASSERT_TRUE(game->isShown("Canvas/InternetErrorPopup"));
    // Twice the time a normal start needs to reach scene 1, and the splash is still the active
    // scene.
    until(*game, 40.0);
    EXPECT_EQ(game->world().scenes().activeSceneIndex(), 0);

    const GameObject* ok = game->world().findPath("Canvas/InternetErrorPopup/Panel/OkButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(game->world().system<EventSystem>().tapObject(*ok));
    until(*game, game->world().timeState().time + 0.1);
    EXPECT_TRUE(game->world().system<Application>().quitRequested());
}

}  // namespace
}  // namespace leap
