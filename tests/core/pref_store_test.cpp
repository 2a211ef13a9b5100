/*
 * Checks saved preferences from the typed helpers down to the raw key and text that reach the
 * store. The fixture installs an in-memory store in a world's services, so a test can write
 * through PrefStore and read the store directly, or the other way round. The remaining tests need
 * no world: they pin the spelling of built keys and the length of powerup use. Saved data is found
 * by these exact strings, so changing one would orphan values already stored.
 */
#include "core/pref_store.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/characters.hpp"
#include "core/powerup_kind.hpp"
#include "core/pref_keys.hpp"
#include "core/services.hpp"
#include "platform/engine/world.hpp"
#include "platform/storage/memory_store.hpp"
#include "support/borrowed.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    // The store is lent to the services and stays a member here. It is declared before the world
    // so that it is destroyed after it.
    void SetUp() override { test::addServices(world_).useStore(test::borrowed(store_)); }
    PrefStore prefs() { return PrefStore::of(world_); }

    MemoryStore store_;
    World world_;
};

TEST_F(PrefStoreTest, FirstRunReadsGiveTheStartingState) {
    // The expected value is spelled out beside the default constant, so a changed constant fails
    // here instead of agreeing with itself.
    struct IntKey {
        std::string_view key;
        std::int32_t defaultValue;
        std::int32_t expected;
    };
    const IntKey ints[] = {
        {keys::kLevelNumber, keys::kLevelNumberDefault, 1},
        {keys::kDifficultyNumber, keys::kDifficultyNumberDefault, 1},
        {keys::kSelectedReward, keys::kSelectedRewardDefault, -1},
        {keys::kIsMusicOn, keys::kIsMusicOnDefault, 1},
        {keys::kIsSoundOn, keys::kIsSoundOnDefault, 1},
    };
    for (const IntKey& entry : ints) {
        EXPECT_EQ(prefs().getInt(entry.key, entry.defaultValue), entry.expected) << entry.key;
    }
    // These keys are read without a fallback, which gives 0.
    for (const std::string_view key : {keys::kCoins, keys::kGems, keys::kSelectedCharacter,
                                       keys::kFreePowerupsGiven, keys::kMaxDistanceCovered}) {
        EXPECT_EQ(prefs().getInt(key), 0) << key;
    }
    for (const PowerupKind kind : kPowerupKinds) {
        EXPECT_EQ(powerupCount(prefs(), kind), 0);
        EXPECT_EQ(powerupUpgradeLevel(prefs(), kind), 1);
    }
    EXPECT_EQ(prefs().getString(keys::kGameMusic, keys::kGameMusicDefault), "true");
    EXPECT_EQ(prefs().getString(keys::kDailyMissionStartTime), "");
    // Character 0 is owned with no flag stored, while 1 to 8 need theirs set.
    EXPECT_TRUE(isCharacterOwned(prefs(), 0));
    for (int character = 1; character <= 8; ++character) {
        EXPECT_EQ(prefs().getString(keys::characterFlag(character), keys::kCharacterFlagDefault),
                  "false");
        EXPECT_FALSE(isCharacterOwned(prefs(), character)) << character;
    }
    // Reading must not write the defaults back, so the store is still empty after all the reads
    // above.
    EXPECT_TRUE(store_.entries().empty());
}

TEST_F(PrefStoreTest, OperationsReachTheInstalledBackend) {
    prefs().setInt(keys::kIsTutorialShown, 1);
    prefs().setString(keys::kGameMusic, "false");
    EXPECT_EQ(store_.getInt("isTutorialShown", 0), 1);
    EXPECT_EQ(store_.getText("Game Music", ""), "false");

    prefs().deleteKey(keys::kIsTutorialShown);
    EXPECT_EQ(prefs().getInt(keys::kIsTutorialShown), 0);

    MemoryStore other;
    world_.system<Services>().useStore(test::borrowed(other));
    // The "false" saved earlier sits in the first store, so the fallback shows that reads now go
    // to the new one.
    EXPECT_EQ(prefs().getString(keys::kGameMusic, "true"), "true");
}

TEST_F(PrefStoreTest, CharacterOwnershipFollowsItsFlag) {
    setCharacterOwned(prefs(), 3);
    EXPECT_EQ(store_.getText("3", ""), "true");
    EXPECT_TRUE(isCharacterOwned(prefs(), 3));
    // The flag is compared exactly: "True" with a capital does not count as owned.
    prefs().setString(keys::characterFlag(5), "True");
    EXPECT_FALSE(isCharacterOwned(prefs(), 5));
}

// The number follows the prefix with no padding or separator, and a character's flag is the bare
// number.
TEST(PrefKeys, DynamicKeysAppendThePlainNumber) {
    const std::pair<std::string, std::string_view> cases[] = {
        {keys::characterFlag(1), "1"},
        {keys::characterFlag(8), "8"},
        {keys::adsWatched(3), "AdsWatched3"},
        {keys::todayMission(0), "TodayMission0"},
        {keys::todayMission(2), "TodayMission2"},
        {keys::rewardRecieved(12), "RewardRecieved12"},
        {keys::rewardRecieved(7), "RewardRecieved7"},
        {keys::isRewardeClaimed(10), "IsRewardeClaimed10"},
        {keys::isRewardeClaimed(105), "IsRewardeClaimed105"},
    };
    for (const auto& [built, expected] : cases) {
        EXPECT_EQ(built, expected);
    }
}

TEST(PowerupKinds, NamesAndUseLengths) {
    EXPECT_EQ(powerupInfo(PowerupKind::Parabola).countKey, "ParabolaCount");
    EXPECT_EQ(powerupInfo(PowerupKind::Parabola).upgradeKey, "ParabolaPowerupUpgrade");
    EXPECT_EQ(powerupInfo(PowerupKind::Parabola).cloudName, "precision");
    EXPECT_EQ(powerupInfo(PowerupKind::Shield).cloudName, "shield");
    EXPECT_EQ(powerupInfo(PowerupKind::Invincibility).upgradeKey, "InvincibilityPowerupUpgrade");
    EXPECT_EQ(powerupInfo(PowerupKind::Invincibility).cloudName, "invincibility");

    // Use lasts ten seconds per upgrade level plus ten: level 1 gives 20, level 2 gives 30 and
    // level 5 gives 60.
    EXPECT_FLOAT_EQ(powerupUseSeconds(1), 20.0F);
    EXPECT_FLOAT_EQ(powerupUseSeconds(2), 30.0F);
    EXPECT_FLOAT_EQ(powerupUseSeconds(5), 60.0F);
}

TEST(PowerupKinds, UseLengthsOfExtremeUpgradeLevelsSaturate) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    EXPECT_FLOAT_EQ(powerupUseSeconds(kMost), static_cast<float>(kMost));
    // 2147483647 / 10 is 214748364, and ten times that plus ten is 2147483650, just 3 past the
    // largest 32-bit value. Wrapped arithmetic would give a negative length here, so the result
    // has to stop at the limit.
    EXPECT_FLOAT_EQ(powerupUseSeconds(kMost / 10), static_cast<float>(kMost));
    EXPECT_FLOAT_EQ(powerupUseSeconds(kLeast), static_cast<float>(kLeast));
}

}  // namespace
}  // namespace leap
