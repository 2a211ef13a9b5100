/*
 * Checks that wallet operations change the stored balances and report the new total to the cloud.
 * The fixture connects a world's services to an in-memory store and a recording cloud, both of
 * which the tests inspect directly. An operation goes through the services, writes the store, and
 * pushes the stored total only when a signed-in cloud is present. The remaining tests cover absent
 * keys, the upper limit, a missing cloud and the menu refresh hook.
 */
#include "core/wallet.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "platform/engine/world.hpp"
#include "platform/storage/memory_store.hpp"
#include "support/borrowed.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

// Records each push as one line of text, so a test can compare the kind of call, its values and
// the number of calls in a single vector comparison.
class FakeCloud final : public CloudManager {
public:
    bool isSignedIn() const override { return signedIn; }
    void UpdateCoins(std::int32_t total) override {
        pushes.push_back("UpdateCoins " + std::to_string(total));
    }
    void UpdateGems(std::int32_t total) override {
        pushes.push_back("UpdateGems " + std::to_string(total));
    }
    void UpdatePowerupCount(std::string_view powerupName, std::int32_t count) override {
        pushes.push_back("UpdatePowerupCount " + std::string(powerupName) + " " +
                         std::to_string(count));
    }

    bool signedIn = true;
    std::vector<std::string> pushes;
};

class WalletTest : public ::testing::Test {
protected:
    // The store and the cloud stay owned by the fixture; the services only borrow them, so tests
    // can read both after an operation.
    void SetUp() override {
        test::addServices(world_).useStore(test::borrowed(store_));
        services().useCloud(test::borrowed<CloudManager>(cloud_));
    }
    Services& services() { return world_.system<Services>(); }

    // Members are destroyed in reverse order, so the world goes first, while the store and cloud
    // its services refer to still exist. Keep the world last.
    MemoryStore store_;
    FakeCloud cloud_;
    World world_;
};

// The after map names only the keys an operation changes; the others must keep their starting
// value.
struct WalletCase {
    const char* name;
    std::function<void()> operation;
    std::map<std::string, std::int32_t> after;
    std::string push;
};

// Starting store for every case: 500 coins, 20 gems, 2 previews, 4 shields, 1 invincibility,
// and some spending already counted today.
const std::map<std::string, std::int32_t> kStart = {{"Coins", 500},
                                                    {"Gems", 20},
                                                    {"ParabolaCount", 2},
                                                    {"ShieldCount", 4},
                                                    {"InvincibilityCount", 1},
                                                    {"CoinsSpentToday", 30},
                                                    {"GemsSpentToday", 3},
                                                    {"PowerupsUsedToday", 6}};

// Spending touches two keys at once: spending 200 of 500 coins leaves 300 and raises today's count
// from 30 to 230, while only the new balance is pushed.
TEST_F(WalletTest, EachOperationWritesTheStoreThenPushesTheStoredTotal) {
    const WalletCase cases[] = {
        {"addCoins", [this] { addCoins(services(), 150); }, {{"Coins", 650}}, "UpdateCoins 650"},
        {"addGems", [this] { addGems(services(), 1); }, {{"Gems", 21}}, "UpdateGems 21"},
        {"spendCoins",
         [this] { spendCoins(services(), 200); },
         {{"Coins", 300}, {"CoinsSpentToday", 230}},
         "UpdateCoins 300"},
        {"spendGems",
         [this] { spendGems(services(), 5); },
         {{"Gems", 15}, {"GemsSpentToday", 8}},
         "UpdateGems 15"},
        {"addPowerups",
         [this] { addPowerups(services(), PowerupKind::Parabola, 3); },
         {{"ParabolaCount", 5}},
         "UpdatePowerupCount precision 5"},
        {"addShield",
         [this] { addPowerups(services(), PowerupKind::Shield, 1); },
         {{"ShieldCount", 5}},
         "UpdatePowerupCount shield 5"},
        {"usePowerup",
         [this] { usePowerup(services(), PowerupKind::Invincibility); },
         {{"InvincibilityCount", 0}, {"PowerupsUsedToday", 7}},
         "UpdatePowerupCount invincibility 0"},
    };
    // Runs the whole table twice. The store must end up the same in both passes; only the pushes
    // differ.
    for (const bool signedIn : {true, false}) {
        for (const WalletCase& testCase : cases) {
            SCOPED_TRACE(std::string(testCase.name) + (signedIn ? " signed in" : " signed out"));
            // Assigning empties the store in place, so the services keep referring to the same
            // object and no value carries over from the previous case.
            store_ = MemoryStore();
            for (const auto& [key, value] : kStart) {
                store_.setInt(key, value);
            }
            cloud_.signedIn = signedIn;
            cloud_.pushes.clear();

            testCase.operation();

            // Starts from the full starting store and overlays the changes, so an operation that
            // disturbs an unrelated key fails too.
            std::map<std::string, std::int32_t> expected = kStart;
            for (const auto& [key, value] : testCase.after) {
                expected[key] = value;
            }
            for (const auto& [key, value] : expected) {
                // The fallback -999 matches no expected value, so a missing key cannot pass as a
                // stored zero.
                EXPECT_EQ(store_.getInt(key, -999), value) << key;
            }
            // With the values already checked, an equal size rules out extra keys written by the
            // operation.
            EXPECT_EQ(store_.entries().size(), expected.size());
            const std::vector<std::string> pushes =
                signedIn ? std::vector<std::string>{testCase.push} : std::vector<std::string>{};
            EXPECT_EQ(cloud_.pushes, pushes);
        }
    }
}

TEST_F(WalletTest, StartsFromAbsentKeys) {
    // An absent key counts as 0 and spending does not stop there: 0 - 4 is stored and pushed as
    // -4. Checking the price against the balance is left to the caller.
    spendGems(services(), 4);
    addPowerups(services(), PowerupKind::Shield, 1);
    EXPECT_EQ(services().prefs().getInt(keys::kGems), -4);
    EXPECT_EQ(services().prefs().getInt(keys::kGemsSpentToday), 4);
    EXPECT_EQ(services().prefs().getInt(keys::kShieldCount), 1);
    EXPECT_EQ(cloud_.pushes,
              (std::vector<std::string>{"UpdateGems -4", "UpdatePowerupCount shield 1"}));
}

TEST_F(WalletTest, BalancesSaturateInsteadOfWrapping) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // Adding 100 to a balance 10 below the maximum would pass it by 90. The balance stops at the
    // maximum, and that clamped value is also what gets pushed.
    services().prefs().setInt(keys::kCoins, max - 10);
    addCoins(services(), 100);
    EXPECT_EQ(services().prefs().getInt(keys::kCoins), max);
    EXPECT_EQ(cloud_.pushes, std::vector<std::string>{"UpdateCoins " + std::to_string(max)});
}

TEST_F(WalletTest, SignedOutCloudIsTheDefault) {
    // Null takes the fake cloud out again. Operations must still write the store without a cloud
    // to report to.
    services().useCloud(nullptr);
    addCoins(services(), 10);
    usePowerup(services(), PowerupKind::Parabola);
    EXPECT_TRUE(cloud_.pushes.empty());
    EXPECT_EQ(services().prefs().getInt(keys::kCoins), 10);
}

TEST_F(WalletTest, RefreshMenusCallsTheInstalledHookOnly) {
    // No hook is installed yet, so this call must simply do nothing.
    refreshMenus(services());
    int calls = 0;
    services().setRefreshMenusHook([&calls] { ++calls; });
    refreshMenus(services());
    refreshMenus(services());
    EXPECT_EQ(calls, 2);
    // An empty function removes the hook, so the count stays at 2 after the next refresh.
    services().setRefreshMenusHook({});
    refreshMenus(services());
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace leap
