/*
 * Checks how a launch merges a device's saved data with the player's cloud profile, and what it
 * does with the best distance when an event has closed. Each test prepares the cloud and the
 * device's store first, since the merge happens during the launch, and then compares the store,
 * the stored profile and, for the merge table, the recorded writes. For numbers the higher side
 * wins; characters owned on either side end up owned on both. The last test moves an account to a
 * second device by copying its key alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/pref_keys.hpp"
#include "online/cloud_game.hpp"
#include "platform/engine/log.hpp"
#include "platform/services/device_account.hpp"

namespace leap::test {
namespace {

using Json = nlohmann::json;

class StartUpMerge : public CloudGameTest {};

/// One merge of a device's saved data with the profile its player left in the cloud.
struct MergeCase {
    const char* name;
    /// The cloud profile before the start (paths below "users/<uid>").
    std::vector<std::pair<std::string, Json>> cloud;
    /// The device's saved data before the start.
    std::function<void(MemoryStore&)> local;
    /// What the device holds afterwards.
    std::function<void(const MemoryStore&)> checkLocal;
    /// The profile afterwards, by JSON pointer.
    std::vector<std::pair<std::string, Json>> wantCloud;
    /// Profile paths the start wrote (with the values), or did not write (empty list).
    std::vector<std::pair<std::string, std::vector<Json>>> writes;
};

TEST_P(StartUpMerge, TheHigherNumberWinsAndCharactersOwnedAnywhereEndUpOwnedEverywhere) {
    // The number rows cover the three outcomes. 120 against 300 takes the cloud's value and writes
    // nothing, 500 against 300 writes 500, and 40 against 40 still writes 40, so the device pushes
    // when its value is equal or higher. Character 0 is written as owned in the fourth character
    // check although that row never sets it, so it counts as owned from the start.
    const std::vector<MergeCase> cases = {
        {"local 120 coins, cloud 300: the cloud's come in, nothing is pushed",
         {{"coins", 300}},
         [](MemoryStore& s) { s.setInt(keys::kCoins, 120); },
         [](const MemoryStore& s) { EXPECT_EQ(s.getInt(keys::kCoins, 0), 300); },
         {{"/coins", 300}},
         {{"coins", {}}}},
        {"local 500 coins, cloud 300: 500 is pushed",
         {{"coins", 300}},
         [](MemoryStore& s) { s.setInt(keys::kCoins, 500); },
         [](const MemoryStore& s) { EXPECT_EQ(s.getInt(keys::kCoins, 0), 500); },
         {{"/coins", 500}},
         {{"coins", {500}}}},
        {"equal gems are pushed",
         {{"gems", 40}},
         [](MemoryStore& s) { s.setInt(keys::kGems, 40); },
         [](const MemoryStore& s) { EXPECT_EQ(s.getInt(keys::kGems, 0), 40); },
         {{"/gems", 40}},
         {{"gems", {40}}}},
        {"7 shields at level 3 arrive on a new device",
         {{"powerups/shield/count", 7}, {"powerups/shield/upgradeLevel", 3}},
         nullptr,
         [](const MemoryStore& s) {
             EXPECT_EQ(s.getInt(keys::kShieldCount, 0), 7);
             EXPECT_EQ(s.getInt(keys::kShieldPowerupUpgrade, 0), 3);
         },
         {{"/powerups/shield", Json{{"count", 7}, {"upgradeLevel", 3}}}},
         {}},
        {"character 4 owned in the cloud becomes owned here, nothing is pushed for it",
         {{"characters/4", true}},
         [](MemoryStore& s) { s.setText(keys::characterFlag(4), "false"); },
         [](const MemoryStore& s) { EXPECT_EQ(s.getText(keys::characterFlag(4), ""), "true"); },
         {{"/characters/4", true}, {"/characters/0", true}},
         {{"characters/4", {}}, {"characters/0", {true}}}},
        {"character 2 owned here is pushed although the cloud says not owned",
         {{"characters/2", false}},
         [](MemoryStore& s) { s.setText(keys::characterFlag(2), "true"); },
         [](const MemoryStore& s) { EXPECT_EQ(s.getText(keys::characterFlag(2), ""), "true"); },
         {{"/characters/2", true}},
         {{"characters/2", {true}}}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own device and seeded profile, so no row sees another's data. The
        // profile and the local values must both be in place before the launch, which does the
        // merge.
        CloudDevice device(address());
        const std::string userId = seedProfile(device.dir(), c.cloud);
        if (c.local) {
            c.local(device.game.store);
        }
        device.launch();
        ASSERT_TRUE(device.manager().isSignedIn());
        // Makes sure the launch signed in to the seeded account; otherwise the checks below would
        // look at a profile the game never used.
        ASSERT_EQ(device.manager().User->userId, userId);
        c.checkLocal(device.game.store);
        const Json stored = profile(userId);
        for (const auto& [pointer, value] : c.wantCloud) {
            // A path missing from the profile yields a null value, so it fails the comparison with
            // its name instead of throwing.
            EXPECT_EQ(stored.value(Json::json_pointer(pointer), Json()), value) << pointer;
        }
        for (const auto& [path, values] : c.writes) {
            EXPECT_EQ(device.requests().writesTo(path), values) << path;
        }
    }
}

// A closing date this far ahead keeps the event running, while the past date below stands for one
// that has closed.
constexpr const char* kRunningEventCloses = "12/31/2099 23:59:59";
constexpr const char* kPastDate = "01/01/2020 00:00:00";

TEST_P(StartUpMerge, AClosedEventResetsTheBestDistanceOnceHereAndInTheCloud) {
    admin({"event", "set", "--id", "7", "--closes", kRunningEventCloses});
    CloudDevice device(address());
    MemoryStore& saved = device.game.store;
    // The device remembers event 5 as closed, with a best distance of 250, while the service
    // already runs event 7.
    saved.setText(keys::kEventClosingDate, kPastDate);
    saved.setInt(keys::kEventId, 5);
    saved.setInt(keys::kMaxDistanceCovered, 250);
    device.launch();
    const std::string userId = device.manager().User->userId;
    // The default of -1 tells a distance that was reset to 0 from one that is missing.
    EXPECT_EQ(saved.getInt(keys::kMaxDistanceCovered, -1), 0);
    EXPECT_EQ(saved.getInt(keys::kIsScoreCleared, 0), 1);
    EXPECT_EQ(device.manager().score, 0);
    // The event runs, so the best distance goes to the event's board, after 5 s.
    Json stored = profile(userId);
    EXPECT_EQ(stored.value(Json::json_pointer("/EventScoreData/7/score"), Json()), 0);
    EXPECT_FALSE(stored.contains("score"));
    EXPECT_TRUE(log.contains("score saved 0"));

    // A new best distance of 90 after the reset. The saved closing date is still the past one at
    // this second launch, so the date alone cannot show that the reset is done; the cleared flag
    // was left at 1 by the first launch. The 90 must survive and replace the 0 on event 7's board.
    saved.setInt(keys::kMaxDistanceCovered, 90);
    device.launch();
    EXPECT_EQ(saved.getInt(keys::kMaxDistanceCovered, -1), 90);
    EXPECT_EQ(saved.getText(keys::kEventClosingDate, ""), kPastDate);
    stored = profile(userId);
    EXPECT_EQ(stored.value(Json::json_pointer("/EventScoreData/7/score"), Json()), 90);
}

struct EventCase {
    const char* name;
    const char* storedClosingDate;
    bool reset;
};

TEST_P(StartUpMerge, TheFirstPassTakesTheRunningEventAndAnUnreadableSavedDateCountsAsNone) {
    admin({"event", "set", "--id", "7", "--closes", kRunningEventCloses});
    // The order of the rows matters: the log goes on through both cases, and the first expects no
    // warning about the date. Run second, it would find the one logged by the unreadable date.
    const std::vector<EventCase> cases = {
        {"first pass ever: the best distance is reset", "", true},
        {"a saved date that is not a date: logged, replaced, no reset", "next Tuesday", false},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        CloudDevice device(address());
        MemoryStore& saved = device.game.store;
        saved.setText(keys::kEventClosingDate, c.storedClosingDate);
        saved.setInt(keys::kMaxDistanceCovered, 400);
        device.launch();
        EXPECT_EQ(saved.getText(keys::kEventClosingDate, ""), kRunningEventCloses);
        EXPECT_EQ(saved.getInt(keys::kEventId, 0), 7);
        EXPECT_EQ(saved.getInt(keys::kMaxDistanceCovered, -1), c.reset ? 0 : 400);
        // Unlike after a closed event, the flag ends at 0 in both cases, even where the distance
        // was reset. The date and id of event 7 are taken over at once.
        EXPECT_EQ(saved.getInt(keys::kIsScoreCleared, -1), 0);
        EXPECT_EQ(log.contains("is not a date", LogLevel::Warning), !c.reset);
        const Json stored = profile(device.manager().User->userId);
        // The board gets whatever the device ended up with: 0 after the reset, or the kept 400.
        EXPECT_EQ(stored.value(Json::json_pointer("/EventScoreData/7/score"), Json()),
                  c.reset ? 0 : 400);
    }
}

TEST_P(StartUpMerge, ASecondDeviceWithOnlyTheKeyGetsTheProgressBack) {
    CloudDevice second(address());
    CloudUser player;
    {
        // One game at a time: its managers are the single live instances.
        CloudDevice first(address());
        MemoryStore& played = first.game.store;
        played.setInt(keys::kCoins, 900);
        played.setInt(keys::kGems, 30);
        played.setInt(keys::kShieldCount, 8);
        played.setInt(keys::kShieldPowerupUpgrade, 4);
        played.setInt(keys::kParabolaPowerupUpgrade, 2);
        played.setText(keys::characterFlag(6), "true");
        first.launch();
        ASSERT_TRUE(first.manager().isSignedIn());
        // Copied by value, because the first device and its manager are gone by the time the
        // second one is compared with it.
        player = *first.manager().User;
        // Has to happen inside this block, while the first device still exists, and before the
        // second launches, so that it signs in with this key and not one of its own.
        first.copyKeyTo(second);
    }
    // Confirms that the key file has arrived. The second store was given no values, so the
    // progress checked below has to come from the cloud.
    ASSERT_EQ(std::filesystem::directory_iterator(second.dir())->path().filename(),
              DeviceAccount::kKeyFile);
    second.launch();
    ASSERT_TRUE(second.manager().isSignedIn());
    EXPECT_EQ(second.manager().User->userId, player.userId);
    EXPECT_EQ(second.manager().User->displayName, player.displayName);
    const MemoryStore& restored = second.game.store;
    EXPECT_EQ(restored.getInt(keys::kCoins, 0), 900);
    EXPECT_EQ(restored.getInt(keys::kGems, 0), 30);
    EXPECT_EQ(restored.getInt(keys::kShieldCount, 0), 8);
    EXPECT_EQ(restored.getInt(keys::kShieldPowerupUpgrade, 0), 4);
    EXPECT_EQ(restored.getInt(keys::kParabolaPowerupUpgrade, 0), 2);
    EXPECT_EQ(restored.getText(keys::characterFlag(6), ""), "true");
    // Character 5 was never owned on the first device, so this shows that the restore does not
    // simply unlock everything.
    EXPECT_EQ(restored.getText(keys::characterFlag(5), "false"), "false");
}

INSTANTIATE_TEST_SUITE_P(Stores, StartUpMerge, kCloudStores, cloudStoreName);

}  // namespace
}  // namespace leap::test
