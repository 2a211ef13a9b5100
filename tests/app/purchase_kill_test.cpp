#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "app/game_session.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/purchase_ledger.hpp"
#include "platform/services/simulated_purchase_store.hpp"
#include "platform/storage/sqlite_store.hpp"
#include "platform/ui/event_system.hpp"
#include "scenes/content.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

/// Kills the game's process the moment its store holds a completed purchase that the game
/// has not granted yet. Made before every other object, it has the first update of every
/// frame, so the store has completed the purchase and the purchase listener has not yet
/// taken it.
class KillBeforeTheGrant final : public Component {
public:
    void update() override {
        const auto* store = dynamic_cast<const SimulatedPurchaseStore*>(
            &world().system<Services>().purchaseStore());
        if (store != nullptr && !store->ledger().pending().empty() &&
            PrefStore::of(world()).getInt(keys::kCoins) == 0) {
            std::raise(SIGKILL);
        }
    }
};

AppOptions launch(const test::TempDir& dir) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.seed = 3;
    options.adNetwork = gameContent().ads.network;
    options.purchaseStore = gameContent().purchaseStore.store;
    return options;
}

/// Runs frames until the main menu is up; false after a minute of frames.
bool untilMainMenu(GameSession& session) {
    for (int frame = 0; frame < 3600; ++frame) {
        session.step(GameSession::kHeadlessFrameSeconds);
        const GameObject* menu = session.world().findPath("Canvas/MainMenu");
        if (menu != nullptr && menu->activeInHierarchy()) {
            session.step(GameSession::kHeadlessFrameSeconds);
            return true;
        }
    }
    return false;
}

bool press(GameSession& session, const std::string& path) {
    GameObject* object = session.world().findPath(path);
    if (object == nullptr || !session.world().system<EventSystem>().tapObject(*object)) {
        return false;
    }
    for (int frame = 0; frame < 3; ++frame) {
        session.step(GameSession::kHeadlessFrameSeconds);
    }
    return true;
}

/// A session that buys the first coin pack in the shop and is killed between the store's
/// completion and the grant.
[[noreturn]] void buyAndBeKilled(const test::TempDir& dir) {
    GameSession session(launch(dir), [](World& world) {
        GameObject& killer = world.createObject("KillBeforeTheGrant");
        killer.addComponent<KillBeforeTheGrant>();
        world.dontDestroyOnLoad(killer);
    });
    if (untilMainMenu(session) && press(session, "Canvas/SpecialOffersScreen/Panel/CloseButton") &&
        press(session, "Canvas/MainMenu/ShopButton") &&
        press(session, "Canvas/ShopScreen/Panel/CoinPacks/Pack1/BuyButton") &&
        press(session, "StoreCanvas/PurchaseDialog/Panel/BuyButton")) {
        for (int frame = 0; frame < 600; ++frame) {
            session.step(GameSession::kHeadlessFrameSeconds);
        }
    }
    std::_Exit(EXIT_FAILURE);
}

TEST(PurchaseKill, ACoinPackCompletedJustBeforeAKillIsGrantedOnceAtTheNextLaunch) {
    // Forked where it stands, so the killed session plays on this test's data directory.
    GTEST_FLAG_SET(death_test_style, "fast");
    const test::TempDir dir;
    EXPECT_EXIT(buyAndBeKilled(dir), ::testing::KilledBySignal(SIGKILL), "");
    const auto ledgerFile = dir.path() / GameSession::kPurchaseLedgerFile;
    ASSERT_EQ(PurchaseLedger(ledgerFile).pending().size(), 1u) << "completed, not acknowledged";
    EXPECT_EQ(SqliteStore(dir.path()).getInt(keys::kCoins, 0), 0) << "and not granted";

    const int amount = gameContent().shopProducts.coinPacks.front().amount;
    for (int launchNumber = 1; launchNumber <= 2; ++launchNumber) {
        SCOPED_TRACE(launchNumber);
        GameSession session(launch(dir));
        ASSERT_TRUE(untilMainMenu(session));
        for (int frame = 0; frame < 60; ++frame) {
            session.step(GameSession::kHeadlessFrameSeconds);
        }
        EXPECT_EQ(session.store().getInt(keys::kCoins, 0), amount);
        EXPECT_TRUE(PurchaseLedger(ledgerFile).pending().empty());
    }
}

}  // namespace
}  // namespace leap
