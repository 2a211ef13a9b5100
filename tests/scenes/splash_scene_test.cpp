#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "menus/addressable_manager.hpp"
#include "menus/menu_handler.hpp"
#include "menus/splash_screen_manager.hpp"
#include "monetisation/inapp_listener.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/services/simulated_purchase_store.hpp"
#include "platform/storage/memory_store.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/content.hpp"
#include "scenes/game_purchase_store.hpp"
#include "scenes/game_scenes.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

/// The game from its first scene, the splash, on an in-memory store, with the game's
/// purchase store, or `store` when given.
class SplashGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit SplashGame(std::shared_ptr<PurchaseStore> store = nullptr) {
        world.system<Services>().usePurchaseStore(store ? std::move(store)
                                                        : makeGamePurchaseStore());
        world.system<Input>().setScreenSize(540, 960);
        registerGameScenes(world);
        world.scenes().loadNow(0);
    }
    SplashGame(const SplashGame&) = delete;
    SplashGame& operator=(const SplashGame&) = delete;

    /// Runs frames until `seconds` of game time have passed since the start.
    void until(double seconds) {
        while (world.timeState().time + 1e-6 < seconds) {
            world.step(kFrame);
        }
    }
    bool isShown(std::string_view path) const {
        const GameObject* object = world.findPath(path);
        return object != nullptr && object->activeInHierarchy();
    }

    World world;
};

TEST(SplashScene, FillsItsBarThenTheMainSceneReplacesItAndItsManagersLiveOn) {
    SplashGame game;
    game.until(18.0);
    ASSERT_EQ(game.world.scenes().activeSceneIndex(), 0);
    const GameObject* bar = game.world.findPath("Canvas/LoadingBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->getComponent<Slider>()->value(), 8.64f, 0.13f);
    EXPECT_TRUE(InappListener::instance->isInappsDataLoaded);

    game.until(20.0);
    ASSERT_EQ(game.world.scenes().activeSceneIndex(), 1);
    for (const char* root : {"SplashScreenManager", "AddressableManager", "InappListener",
                             "MenuVideo", "MenuHandler"}) {
        EXPECT_NE(game.world.findPath(root), nullptr) << root;
    }
    EXPECT_EQ(AddressableManager::Instance().UILoaded, AddressableManager::kUILoaded);
    EXPECT_EQ(AddressableManager::Instance().sprites.size(), 193u);
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));
    EXPECT_TRUE(game.isShown("Canvas/SpecialOffersScreen"));
    EXPECT_FALSE(game.isShown("Canvas/InappsErrorPopup"));
    // The menus show the video backdrop the splash started, which replaces the still.
    game.until(21.0);
    EXPECT_TRUE(game.isShown("MenuVideo/Frame"));
    EXPECT_FALSE(game.isShown("Canvas/MainMenu/StaticBG"));
}

TEST(SplashScene, AStoreThatNeverInitialisesIsWaitedFor200PollsAndThenTheGameGoesOn) {
    SplashGame game(std::make_shared<SimulatedPurchaseStore>(std::nullopt));
    game.until(9.9);
    EXPECT_FALSE(SplashScreenManager::Instance().canLoadNextScene);
    game.until(10.1);
    EXPECT_TRUE(SplashScreenManager::Instance().canLoadNextScene);
    EXPECT_FALSE(InappListener::instance->isInappsDataLoaded);

    game.until(20.0);
    ASSERT_EQ(game.world.scenes().activeSceneIndex(), 1);
    // The run controller tells the player the purchases did not load.
    EXPECT_TRUE(game.isShown("Canvas/InappsErrorPopup"));
}

TEST(SplashScene, WithoutTheArtFolderItShowsItsErrorPopupWhoseButtonQuits) {
    // The content is read once per process; it must come from the real folder.
    gameContent();
    const test::TempDir dir;
    const char* previous = std::getenv("LEAPLING_ASSETS");
    const std::string kept = previous != nullptr ? previous : "";
    setenv("LEAPLING_ASSETS", (dir.path() / "missing").c_str(), 1);
    std::unique_ptr<SplashGame> game = std::make_unique<SplashGame>();
    if (previous != nullptr) {
        setenv("LEAPLING_ASSETS", kept.c_str(), 1);
    } else {
        unsetenv("LEAPLING_ASSETS");
    }
    EXPECT_EQ(AddressableManager::Instance().UILoaded, AddressableManager::kUIFailedToLoad);

    game->until(20.6);
    EXPECT_FALSE(game->isShown("Canvas/InternetErrorPopup"));
    game->until(21.0);
    ASSERT_TRUE(game->isShown("Canvas/InternetErrorPopup"));
    game->until(40.0);
    EXPECT_EQ(game->world.scenes().activeSceneIndex(), 0);

    const GameObject* ok = game->world.findPath("Canvas/InternetErrorPopup/Panel/OkButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(game->world.system<EventSystem>().tapObject(*ok));
    game->until(game->world.timeState().time + 0.1);
    EXPECT_TRUE(game->world.system<Application>().quitRequested());
}

}  // namespace
}  // namespace leap
