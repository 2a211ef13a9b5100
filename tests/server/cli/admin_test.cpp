#include <gtest/gtest.h>

#include "cloud/tree/switch_keys.hpp"
#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

/// Operator commands run while the service serves the same database.
class AdminWhileServing : public ServiceTest {
protected:
    void SetUp() override { startService(); }

    /// Runs an admin command that must succeed; answers what it printed.
    std::string run(const std::vector<std::string>& arguments) {
        const CommandResult result = admin(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
};

TEST_P(AdminWhileServing, PublishesAndClearsTheEvent) {
    EXPECT_EQ(client().get("/v1/db/EventData").body, nullptr);
    EXPECT_EQ(run({"event", "set", "--id", "7", "--closes", "06/30/2027 18:00:00"}),
              "event 7 closes 06/30/2027 18:00:00\n");
    EXPECT_EQ(client().get("/v1/db/EventData").body,
              (json{{"ClosingDate", "06/30/2027 18:00:00"}, {"id", 7}}));
    EXPECT_EQ(client().get("/v1/db/EventData/id").body, 7);
    run({"event", "set", "--closes", "07/31/2027 18:00:00", "--id", "8"});
    EXPECT_EQ(run({"event", "show"}), "event 8 closes 07/31/2027 18:00:00\n");
    EXPECT_EQ(run({"event", "clear"}), "event cleared\n");
    EXPECT_EQ(client().get("/v1/db/EventData").body, nullptr);
    EXPECT_EQ(run({"event", "clear"}), "no event to clear\n");
}

TEST_P(AdminWhileServing, SeedsEverySwitchOffAndSetsWhatTheOperatorTypes) {
    const json interstitial = client().get("/v1/db/InterstitialAdBooleans").body;
    const json native = client().get("/v1/db/NativeAdBooleans").body;
    EXPECT_EQ(interstitial.size() + native.size(), cloud::kSwitchKeys.size());
    for (const cloud::SwitchKey& key : cloud::kSwitchKeys) {
        const json& node = key.node == "NativeAdBooleans" ? native : interstitial;
        EXPECT_EQ(node.value(std::string(key.key), json()), 0) << key.key;
    }
    const std::string list = run({"switch", "list"});
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 21);
    EXPECT_EQ(list.substr(0, list.find('\n')),
              "InterstitialAdBooleans/InterstitialAd_AutoAtEnd_SplashScreen 0");

    const std::string menu = "NativeAdBooleans/NativeAd_MainMenuScreen";
    EXPECT_EQ(run({"switch", "set", menu, "1"}), menu + " 1\n");
    EXPECT_EQ(client().get("/v1/db/" + menu).body, 1);
    run({"switch", "set", menu, "2"});
    EXPECT_EQ(client().get("/v1/db/" + menu).body, 2);
    run({"switch", "set", menu, "1", "--text"});
    EXPECT_EQ(client().get("/v1/db/" + menu).body, "1");
    run({"switch", "set", "--bool", menu, "true"});
    EXPECT_EQ(client().get("/v1/db/" + menu).body, true);
    EXPECT_NE(run({"switch", "list"}).find(menu + " true\n"), std::string::npos);
}

TEST_P(AdminWhileServing, ShowsAPlayerByUserIdOrName) {
    const PlayerSession player = client().signIn(deviceKey(1), "Skyhopper");
    ASSERT_EQ(client().put("/v1/db/users/" + player.uid + "/coins", 150, player.token).status, 200);
    const std::string byName = run({"user", "show", "Skyhopper"});
    EXPECT_EQ(byName.substr(0, byName.find('\n')), "user " + player.uid + " \"Skyhopper\"");
    EXPECT_NE(byName.find("1 active session,"), std::string::npos) << byName;
    EXPECT_NE(byName.find("\"coins\": 150"), std::string::npos) << byName;
    ASSERT_EQ(client().put("/v1/db/users/" + player.uid + "/coins", 175, player.token).status, 200);
    EXPECT_NE(run({"user", "show", player.uid}).find("\"coins\": 175"), std::string::npos);

    const CommandResult missing = admin({"user", "show", "Nobody"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "leapling-cloud: no player has the user id or name \"Nobody\"\n");
}

TEST_P(AdminWhileServing, DeliversAMessageOnceToEachSignedInPlayer) {
    const PlayerSession ann = client().signIn(deviceKey(1), "Ann");
    const PlayerSession bea = client().signIn(deviceKey(2), "Bea");
    EXPECT_EQ(client().get("/v1/messages", ann.token).body["messages"], json::array());
    run({"message", "send", "--from", "Leapling Team", "Double coins today"});
    run({"message", "send", "--from", "Ops"});
    const json messages = client().get("/v1/messages", ann.token).body["messages"];
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["from"], "Leapling Team");
    EXPECT_EQ(messages[0]["text"], "Double coins today");
    EXPECT_EQ(messages[1]["from"], "Ops");
    EXPECT_EQ(messages[1]["text"], "");
    EXPECT_EQ(client().get("/v1/messages", ann.token).body["messages"], json::array());
    EXPECT_EQ(client().get("/v1/messages", bea.token).body["messages"].size(), 2u);
    EXPECT_EQ(client().get("/v1/messages").status, 401);
    // A player who joins later is not sent what went out before.
    const PlayerSession late = client().signIn(deviceKey(3), "Cid");
    EXPECT_EQ(client().get("/v1/messages", late.token).body["messages"], json::array());
}

TEST_P(AdminWhileServing, SeedsPlayersStraightIntoTheStore) {
    EXPECT_EQ(run({"seed", "--players", "500", "--event", "4"}).substr(0, 19),
              "seeded 500 players ");
    const PlayerSession champion = client().signIn(deviceKey(1), "Champion");
    ASSERT_EQ(
        client().put("/v1/db/users/" + champion.uid + "/score", 2000000, champion.token).status,
        200);
    const json board = client().get("/v1/leaderboard?limit=100", champion.token).body;
    ASSERT_EQ(board["entries"].size(), 100u);
    EXPECT_EQ(board["entries"][0]["displayName"], "Champion");
    EXPECT_EQ(board["me"]["rank"], 1);
    for (std::size_t i = 1; i < board["entries"].size(); ++i) {
        EXPECT_GE(board["entries"][i - 1]["value"], board["entries"][i]["value"]);
    }
    EXPECT_EQ(
        client().get("/v1/leaderboard?by=EventScoreData/4/score&limit=5").body["entries"].size(),
        5u);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminWhileServing, kBackends, backendName);

struct BadCommand {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const BadCommand& c, std::ostream* out) {
    *out << c.name;
}

class BadCommands : public ::testing::TestWithParam<BadCommand> {};

TEST_P(BadCommands, ExitWith2AndOneLineSayingWhy) {
    TempDir dir;
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.begin() + 1, {"--data-dir", dir.path().string()});
    const CommandResult result = runCloudCommand(arguments);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.rfind("leapling-cloud: ", 0), 0u) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "cloud.sqlite3"))
        << "a refused command opens no store";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCommands,
    ::testing::Values(
        BadCommand{"UnknownCommand", {"launch"}},
        BadCommand{"ServeBadListen", {"serve", "--listen", "localhost"}},
        BadCommand{"ServeBadPort", {"serve", "--listen", "127.0.0.1:70000"}},
        BadCommand{"ServeZeroThreads", {"serve", "--threads", "0"}},
        BadCommand{"ServeBadRate", {"serve", "--rate-per-token", "fast"}},
        BadCommand{"ServeUnknownOption", {"serve", "--verbose"}},
        BadCommand{"ServeBadDb", {"serve", "--db", "mysql://x"}},
        BadCommand{"ServeDbWithoutValue", {"serve", "--db"}}, BadCommand{"AdminNothing", {"admin"}},
        BadCommand{"EventWithoutDate", {"admin", "event", "set", "--id", "3"}},
        BadCommand{"EventBadDate",
                   {"admin", "event", "set", "--id", "3", "--closes", "31/12/2027 10:00:00"}},
        BadCommand{"EventNegativeId",
                   {"admin", "event", "set", "--id", "-3", "--closes", "12/31/2027 10:00:00"}},
        BadCommand{"SwitchUnknownKey",
                   {"admin", "switch", "set", "NativeAdBooleans/NativeAd_Shop", "1"}},
        BadCommand{"SwitchWordValue",
                   {"admin", "switch", "set", "NativeAdBooleans/NativeAd_ShopScreen", "on"}},
        BadCommand{
            "SwitchBadBool",
            {"admin", "switch", "set", "--bool", "NativeAdBooleans/NativeAd_ShopScreen", "1"}},
        BadCommand{"UserWithoutWho", {"admin", "user", "show"}},
        BadCommand{"MessageWithoutSender", {"admin", "message", "send", "hello"}},
        BadCommand{"SeedWithoutCount", {"admin", "seed"}},
        BadCommand{"SeedZero", {"admin", "seed", "--players", "0"}},
        BadCommand{"BanWithoutUid", {"admin", "user", "ban"}},
        BadCommand{"ScoreRemoveWithoutUid", {"admin", "score", "remove"}},
        BadCommand{"ScoreRemoveBadBoard",
                   {"admin", "score", "remove", "abc", "--board", "EventScoreData/x/score"}},
        BadCommand{"BackupWithoutFile", {"admin", "backup"}},
        BadCommand{"RestoreWithoutFile", {"admin", "restore", "--to", "x"}}),
    [](const auto& item) { return std::string(item.param.name); });

}  // namespace
}  // namespace leap::test
