/*
 * Runs one set of tests against both the in-memory store and the SQLite store, to hold them to the
 * same visible behaviour. The typed fixture asks a small Backend specialisation to make the store,
 * and the tests then work through the KeyValueStore interface alone. They cover round trips, reads
 * with the wrong type, removal, exact key matching and the order of the listing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/storage/memory_store.hpp"
#include "platform/storage/sqlite_store.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

// Both backends must behave the same, so every case here runs against each.
template <typename Store>
struct Backend;

template <>
struct Backend<MemoryStore> {
    std::unique_ptr<KeyValueStore> make() { return std::make_unique<MemoryStore>(); }
};

// Owns the directory for the store's file, so the directory exists for as long as the backend
// does.
template <>
struct Backend<SqliteStore> {
    test::TempDir dir;
    std::unique_ptr<KeyValueStore> make() { return std::make_unique<SqliteStore>(dir.path()); }
};

template <typename Store>
class KeyValueStoreTest : public ::testing::Test {
protected:
    // Must be declared before the store: it is then built first and destroyed last, so the store
    // closes its file before the directory goes away.
    Backend<Store> backend_;
    std::unique_ptr<KeyValueStore> store_ = backend_.make();
};

using Backends = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(KeyValueStoreTest, Backends);

TYPED_TEST(KeyValueStoreTest, RoundTripsIntsAndTexts) {
    // The this-> is required because the fixture is a dependent base class in a typed test, where
    // a bare store_ would not be found.
    KeyValueStore& store = *this->store_;
    const std::int32_t ints[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    // The last text has an explicit length of 10, as it holds a NUL; built from the plain literal
    // it would end after "nul".
    const std::string texts[] = {"", "true", "638412345678901234", "caf\xc3\xa9 \xe2\x98\x83",
                                 std::string("nul\0inside", 10)};
    for (const std::int32_t value : ints) {
        ASSERT_TRUE(store.setInt("Coins", value));
        // The default 7 is not among the values written, so a read that fell back to it would be
        // noticed. "unset" does the same for the texts.
        EXPECT_EQ(store.getInt("Coins", 7), value);
    }
    for (const std::string& value : texts) {
        ASSERT_TRUE(store.setText("LastTimeClicked", value));
        EXPECT_EQ(store.getText("LastTimeClicked", "unset"), value);
    }
}

TYPED_TEST(KeyValueStoreTest, ReadOfTheOtherTypeReturnsTheDefault) {
    KeyValueStore& store = *this->store_;
    ASSERT_TRUE(store.setText("1", "true"));
    ASSERT_TRUE(store.setInt("Gems", 12));
    // The key looks like a number and its value like a flag, but neither store may convert: the
    // stored type has to match the call.
    EXPECT_EQ(store.getInt("1", -5), -5);
    EXPECT_EQ(store.getText("Gems", "none"), "none");

    // Writing the other type replaces the entry. The old text must not remain readable beside the
    // new number.
    ASSERT_TRUE(store.setInt("1", 3));
    EXPECT_EQ(store.getText("1", "false"), "false");
    EXPECT_EQ(store.getInt("1", 0), 3);
}

TYPED_TEST(KeyValueStoreTest, RemoveBringsBackTheDefault) {
    KeyValueStore& store = *this->store_;
    ASSERT_TRUE(store.setInt("isTutorialShown", 1));
    ASSERT_TRUE(store.setText("EventClosingDate", "03/01/2025 10:00:00"));
    ASSERT_TRUE(store.remove("isTutorialShown"));
    ASSERT_TRUE(store.remove("EventClosingDate"));
    // Removing a key that isn't there counts as success.
    EXPECT_TRUE(store.remove("NeverWritten"));
    EXPECT_EQ(store.getInt("isTutorialShown", 0), 0);
    EXPECT_EQ(store.getText("EventClosingDate", ""), "");
    EXPECT_TRUE(store.entries().empty());
}

TYPED_TEST(KeyValueStoreTest, KeysAreExactBytes) {
    KeyValueStore& store = *this->store_;
    ASSERT_TRUE(store.setText("Game Music", "false"));
    ASSERT_TRUE(store.setInt("Coins", 10));
    ASSERT_TRUE(store.setInt("", 4));
    EXPECT_EQ(store.getText("Game Music", "true"), "false");
    EXPECT_EQ(store.getText("GameMusic", "true"), "true");
    EXPECT_EQ(store.getText("game music", "true"), "true");
    // Differs by one trailing space, so keys are not trimmed; the checks around it rule out
    // folding case or dropping inner spaces.
    EXPECT_EQ(store.getText("Game Music ", "true"), "true");
    EXPECT_EQ(store.getInt("coins", 0), 0);
    EXPECT_EQ(store.getInt("COINS", 0), 0);
    // The empty text is a valid key like others.
    EXPECT_EQ(store.getInt("", 0), 4);
}

TYPED_TEST(KeyValueStoreTest, EntriesListEveryKeyInByteOrder) {
    KeyValueStore& store = *this->store_;
    ASSERT_TRUE(store.setInt("coins", 1));
    ASSERT_TRUE(store.setText("Game Music", "true"));
    ASSERT_TRUE(store.setInt("Coins", 250));
    // Capitals come before small letters in byte order: 'C' is 67, 'G' is 71 and 'c' is 99. The
    // field that doesn't belong to the entry's type stays at 0 or empty.
    const std::vector<StoreEntry> expected = {
        {.key = "Coins", .type = StoreValueType::Int, .intValue = 250, .textValue = ""},
        {.key = "Game Music", .type = StoreValueType::Text, .intValue = 0, .textValue = "true"},
        {.key = "coins", .type = StoreValueType::Int, .intValue = 1, .textValue = ""},
    };
    EXPECT_EQ(store.entries(), expected);
}

}  // namespace
}  // namespace leap
