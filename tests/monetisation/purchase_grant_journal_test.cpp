/*
 * Pins how a purchase's grant is kept to a single payout when saving fails midway. A store whose
 * writes work in memory but whose durability can be refused is handed to grantPurchaseOnce, and
 * the same transaction is delivered twice. The result tells the caller whether the purchase may be
 * acknowledged, while the marker in the store stops a second payout.
 */
#include "monetisation/purchase_grant_journal.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/pref_keys.hpp"
#include "core/services.hpp"
#include "platform/engine/world.hpp"
#include "platform/storage/memory_store.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

/// Saved data whose disk can be made to refuse: reads and writes work, but while `onDisk`
/// is false nothing becomes durable.
class RefusingDisk final : public KeyValueStore {
public:
    std::int32_t getInt(std::string_view key, std::int32_t fallback) const override {
        return values.getInt(key, fallback);
    }
    bool setInt(std::string_view key, std::int32_t value) override {
        return values.setInt(key, value);
    }
    std::string getText(std::string_view key, std::string_view fallback) const override {
        return values.getText(key, fallback);
    }
    bool setText(std::string_view key, std::string_view value) override {
        return values.setText(key, value);
    }
    bool remove(std::string_view key) override { return values.remove(key); }
    // The one place where a refusal shows. The setters still report success, so the code under
    // test can learn of the trouble only by asking here.
    bool waitForDurability() override { return onDisk; }
    std::vector<StoreEntry> entries() const override { return values.entries(); }

    MemoryStore values;
    bool onDisk = true;
};

TEST(PurchaseGrantJournal, AGrantThatIsNotOnDiskKeepsThePurchasePendingAndIsNotAddedTwice) {
    World world;
    auto disk = std::make_shared<RefusingDisk>();
    test::addServices(world).useStore(disk);
    int granted = 0;
    // Adds to the balance instead of setting it, so a repeated grant would show both in the
    // counter and in the coins.
    const auto grant = [&] {
        ++granted;
        disk->setInt(keys::kCoins, disk->getInt(keys::kCoins, 0) + 100);
    };
    disk->onDisk = false;
    // The coins are added in memory, but the answer is not Granted, so the purchase stays pending
    // and will be delivered again.
    EXPECT_EQ(grantPurchaseOnce(*disk, "t1", keys::kCoins, grant), PurchaseGrantResult::NotDurable);
    EXPECT_EQ(granted, 1);
    // Delivered again in the same session, once the disk takes writes again.
    disk->onDisk = true;
    // The marker written the first time is still in memory. It is recognised, the grant is skipped
    // and the coins stay at 100.
    EXPECT_EQ(grantPurchaseOnce(*disk, "t1", keys::kCoins, grant),
              PurchaseGrantResult::AlreadyGranted);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(disk->getInt(keys::kCoins, 0), 100);
    // Markers are kept per transaction, so a new id pays out for the same balance, 100 + 100 =
    // 200.
    EXPECT_EQ(grantPurchaseOnce(*disk, "t2", keys::kCoins, grant), PurchaseGrantResult::Granted);
    EXPECT_EQ(disk->getInt(keys::kCoins, 0), 200);
    forgetPurchaseGrant(*disk, "t1");
    EXPECT_FALSE(disk->entry(keys::purchaseGrant("t1")).has_value());
}

}  // namespace
}  // namespace leap
