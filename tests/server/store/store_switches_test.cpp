/*
 * Checks that opening a store fills in missing switches with 0 and leaves existing ones alone. The
 * fixture closes and reopens the store on the same data, and can change that data by direct SQL in
 * between. After execBehindTheStore the store is closed, so a test must call open before it reads
 * switches again.
 */
#include <gtest/gtest.h>
#include <pqxx/pqxx>

#include <memory>
#include <string>

#include "cloud/store/postgres_cloud_store.hpp"
#include "cloud/store/sqlite_cloud_store.hpp"
#include "cloud/store/sqlite_db.hpp"
#include "cloud/tree/switch_keys.hpp"
#include "server/support/service_test.hpp"
#include "support/postgres_cluster.hpp"
#include "support/temp_dir.hpp"

namespace leap::cloud {
namespace {

using test::Backend;

/// A store that can be closed, changed behind its back and opened again on the same data.
class StoreSwitches : public ::testing::TestWithParam<Backend> {
protected:
    StoreSwitches() {
        if (GetParam() == Backend::POSTGRESQL) {
            url_ = test::PostgresCluster::shared().createDatabase();
        }
        open();
    }

    void open() {
        // Closes the old store first; otherwise the new one would be built while the old still had
        // the data open.
        store_.reset();
        if (GetParam() == Backend::SQLITE) {
            store_ = std::make_unique<SqliteCloudStore>(file());
        } else {
            store_ = std::make_unique<PostgresCloudStore>(url_, 2);
        }
    }

    /// Runs `sql` on the data directly, with the store closed.
    void execBehindTheStore(const std::string& sql) {
        store_.reset();
        if (GetParam() == Backend::SQLITE) {
            // The temporary closes the database at the end of this statement, before the store is
            // opened again.
            SqliteDb(file()).exec(sql.c_str());
        } else {
            pqxx::connection connection(url_);
            pqxx::work work(connection);
            work.exec(sql);
            // Without the commit the transaction is rolled back when it goes out of scope.
            work.commit();
        }
    }

    nlohmann::json stored(std::string_view node, std::string_view key) {
        for (const SwitchValue& value : store_->switches()) {
            if (value.node == node && value.key == key) {
                return value.value;
            }
        }
        ADD_FAILURE() << node << "/" << key << " is not listed";
        // JSON null equals neither 0 nor 1, so the caller's comparison fails as well.
        return nullptr;
    }

    std::filesystem::path file() const { return dir_.path() / "cloud.sqlite3"; }

    test::TempDir dir_;
    std::string url_;
    std::unique_ptr<CloudStore> store_;
};

TEST_P(StoreSwitches, EverySwitchOfTheTableIsSeededOffOnceAndKeepsWhatWasSetThroughReopens) {
    // The equal count together with the lookups below shows that each table entry is listed and
    // nothing else.
    ASSERT_EQ(store_->switches().size(), kSwitchKeys.size());
    for (const SwitchKey& key : kSwitchKeys) {
        EXPECT_EQ(stored(key.node, key.key), 0) << key.key;
    }
    const SwitchKey& shop = kSwitchKeys[10];
    // A string rather than a number: JSON "1" and 1 differ, so the check after the reopen also
    // covers the type.
    store_->setSwitch(shop.node, shop.key, "1");
    open();
    EXPECT_EQ(stored(shop.node, shop.key), "1");
}

TEST_P(StoreSwitches, AStoreThatLacksASwitchOfTheTableGetsItSeededAtTheNextOpen) {
    const SwitchKey& first = kSwitchKeys.front();
    const SwitchKey& last = kSwitchKeys.back();
    // Set to 1 so that a reopen which reset all switches, not just the missing one, would be
    // noticed.
    store_->setSwitch(last.node, last.key, 1);
    execBehindTheStore("DELETE FROM ad_switches WHERE key = '" + std::string(first.key) + "'");
    open();
    EXPECT_EQ(stored(first.node, first.key), 0);
    EXPECT_EQ(stored(last.node, last.key), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSwitches, test::kBackends, test::backendName);

}  // namespace
}  // namespace leap::cloud
