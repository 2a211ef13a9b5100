#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "online/cloud_game.hpp"

namespace leap::test {
namespace {

using Json = nlohmann::json;

class CloudProfile : public CloudGameTest {};

TEST_P(CloudProfile, AFreshPlayerSignsInAndTheProfileHoldsWhatThePlayerHasAndBuys) {
    CloudDevice device(address());
    device.game.store.setInt(keys::kCoins, 700);
    device.game.store.setInt(keys::kGems, 12);
    device.game.store.setText(keys::characterFlag(3), "true");
    device.launch();

    FirebaseManager& cloud = device.manager();
    ASSERT_TRUE(cloud.isSignedIn());
    ASSERT_TRUE(cloud.User);
    const std::string userId = cloud.User->userId;
    EXPECT_TRUE(log.contains("User signed in successfully: " + cloud.User->displayName + " (" +
                             userId + ")"));
    EXPECT_TRUE(cloud.User->displayName.starts_with("Player-"));
    const Json stored = profile(userId);
    EXPECT_EQ(stored["username"], cloud.User->displayName);
    EXPECT_EQ(stored["coins"], 700);
    EXPECT_EQ(stored["gems"], 12);
    // With no event record in the cloud, no event runs: the best distance is the plain score.
    EXPECT_EQ(stored["score"], 0);
    // The first-run gift comes after the merge and is pushed too.
    for (const char* kind : {"shield", "precision", "invincibility"}) {
        EXPECT_EQ(stored["powerups"][kind], (Json{{"count", 5}, {"upgradeLevel", 1}})) << kind;
    }
    EXPECT_EQ(stored["characters"], (Json{{"0", true},
                                          {"1", false},
                                          {"2", false},
                                          {"3", true},
                                          {"4", false},
                                          {"5", false},
                                          {"6", false},
                                          {"7", false},
                                          {"8", false}}));

    ASSERT_TRUE(device.game.closeSpecialOffers());
    ASSERT_TRUE(device.game.press("Canvas/MainMenu/PowerupsButton"));
    ASSERT_TRUE(
        device.game.press("Canvas/PowerupsScreen/PowerupsPanel/BuyPanel/Parabola/BuyButton"));
    const Json after = profile(userId);
    EXPECT_EQ(after["coins"], device.game.pref(keys::kCoins));
    EXPECT_LT(after["coins"].get<int>(), 700);
    EXPECT_EQ(after["powerups"]["precision"]["count"], 6);
}

TEST_P(CloudProfile, AReadChangesACopyOnlyWhenTheCloudHoldsAWholeValue) {
    CloudDevice device(address());
    seedProfile(device.dir(), {{"powerups/shield/count", 7},
                               {"powerups/precision/count", 2},
                               {"powerups/precision/upgradeLevel", 4},
                               {"characters/4", true}});
    device.launch();
    FirebaseManager& cloud = device.manager();
    using Row = std::array<std::int32_t, 2>;
    // A shield node without its upgrade level leaves the row as it was.
    EXPECT_EQ(cloud.powerups[0], (Row{-1, -1}));
    EXPECT_EQ(cloud.powerups[1], (Row{2, 4}));
    EXPECT_EQ(cloud.powerups[2], (Row{-1, -1}));
    EXPECT_EQ(cloud.characters, (std::array<bool, kCharacterCount>{false, false, false, false, true,
                                                                   false, false, false, false}));
    EXPECT_EQ(cloud.specialOfferType, "");

    const std::size_t requests = device.requests().requests().size();
    cloud.GetPowerupsDatabase(3);
    cloud.GetCharactersDatabase(9);
    EXPECT_EQ(device.requests().requests().size(), requests);
}

TEST_P(CloudProfile, AScoreGoesToThePlainScoreWithNoEventRunningAndWaitsForAnUnreadRecord) {
    CloudDevice device(address());
    device.launch();
    FirebaseManager& cloud = device.manager();
    const std::string userId = cloud.User->userId;
    // No event record at all: no event runs.
    EXPECT_EQ(cloud.currentEventId, 0);
    cloud.updateScoreFunc(321);
    ASSERT_TRUE(device.game.gameSeconds(6.0));
    EXPECT_EQ(profile(userId)["score"], 321);

    admin({"event", "set", "--id", "3", "--closes", "01/01/2020 00:00:00"});
    cloud.GetEventClosingDate();
    ASSERT_TRUE(device.game.gameSeconds(0.1));
    EXPECT_EQ(cloud.currentEventId, 3);
    EXPECT_EQ(cloud.currentEventClosingDate, "");
    cloud.updateScoreFunc(333);
    ASSERT_TRUE(device.game.gameSeconds(6.0));
    // A closed event: the plain score.
    EXPECT_EQ(profile(userId)["score"], 333);

    // The service goes away, and with it every read of the record; a game that never got
    // the record through does not know which board the score belongs on.
    restartService({});
    cloud.currentEventId = -1;
    const std::size_t eventReads = device.requests().requestsStartingWith("GET EventData").size();
    const std::size_t scoreWrites = device.requests().writesTo("score").size();
    cloud.updateScoreFunc(400);
    ASSERT_TRUE(device.game.gameSeconds(6.0));
    EXPECT_EQ(device.requests().writesTo("score").size(), scoreWrites);
    // One read when the push starts, one more after the 5 s found none.
    EXPECT_EQ(device.requests().requestsStartingWith("GET EventData").size(), eventReads + 2);
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudProfile, kCloudStores, cloudStoreName);

}  // namespace
}  // namespace leap::test
