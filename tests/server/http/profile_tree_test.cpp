/*
 * Tests the profile as a tree of typed values addressed by path. SetUp signs in one player, and
 * the helpers turn a path below the profile into a full one and send it with that player's token,
 * so refusals here concern the path or the value and not the caller. Accepted writes are read back
 * one by one and as whole nodes; after refused ones the tests check that the earlier values are
 * still in place.
 */
#include <gtest/gtest.h>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

class ProfileTree : public ServiceTest {
protected:
    void SetUp() override {
        startService();
        player = client().signIn(deviceKey(1), "Player-4821");
    }

    Reply put(const std::string& below, const json& value) {
        return client().put(path(below), value, player.token);
    }
    // Sends the text unchanged, which allows bodies that are not JSON, such as an empty one. put
    // takes a json value and cannot express those.
    Reply putRaw(const std::string& below, const std::string& body) {
        return client().putRaw(path(below), body, player.token);
    }
    // An empty argument means the whole profile and adds no slash, since a path ending in a slash
    // is refused.
    std::string path(const std::string& below) const {
        return "/v1/db/users/" + player.uid + (below.empty() ? "" : "/" + below);
    }

    PlayerSession player;
};

TEST_P(ProfileTree, KeepsEveryValueAtItsPathAndReadsNodesAsObjects) {
    // Includes edge values: a negative number, a score of 0, a stored false, and 2147483647, the
    // largest 32-bit signed integer.
    const std::vector<std::pair<std::string, json>> writes{
        {"coins", 300},
        {"gems", -2},
        {"score", 450},
        {"EventScoreData/7/score", 120},
        {"EventScoreData/0/score", 0},
        {"powerups/shield/count", 7},
        {"powerups/shield/upgradeLevel", 3},
        {"powerups/precision/count", 2147483647},
        {"characters/0", true},
        {"characters/4", true},
        {"characters/2", false},
        {"specialOffer/startTime", "638712345678901234"},
        {"specialOffer/type", "Weekly"},
        {"username", "Skyhopper"},
    };
    for (const auto& [below, value] : writes) {
        if (below.starts_with("EventScoreData/")) {
            // Event scores are written only after their event was set up. "EventScoreData/" has 15
            // characters, so the rest is "7/score", and std::stoi reads the 7 and stops at the
            // slash.
            runEvent(std::stoi(below.substr(15)));
        }
        const Reply reply = put(below, value);
        ASSERT_EQ(reply.status, 200) << below << ": " << reply.body;
        // A successful write answers with the value it was given.
        EXPECT_EQ(reply.body, value) << below;
    }
    // The comparison covers the entire profile, so a missing or an extra field fails it. False and
    // 0 must appear as values, and the numbered keys stay object keys instead of turning into an
    // array.
    EXPECT_EQ(client().profileValue(player, ""), json::parse(R"({
        "username": "Skyhopper", "coins": 300, "gems": -2, "score": 450,
        "EventScoreData": {"0": {"score": 0}, "7": {"score": 120}},
        "powerups": {"shield": {"count": 7, "upgradeLevel": 3},
                     "precision": {"count": 2147483647}},
        "characters": {"0": true, "2": false, "4": true},
        "specialOffer": {"startTime": "638712345678901234", "type": "Weekly"}})"));
    EXPECT_EQ(client().profileValue(player, "powerups/shield"),
              (json{{"count", 7}, {"upgradeLevel", 3}}));
    EXPECT_EQ(client().profileValue(player, "EventScoreData/7"), (json{{"score", 120}}));
    EXPECT_EQ(client().profileValue(player, "characters/4"), true);
    // What was never written reads as missing, node or value.
    EXPECT_EQ(client().profileValue(player, "powerups/invincibility"), nullptr);
    // The precision node exists because its count was written, but the sibling value was not.
    EXPECT_EQ(client().profileValue(player, "powerups/precision/upgradeLevel"), nullptr);
    EXPECT_EQ(client().profileValue(player, "characters/8"), nullptr);
    EXPECT_EQ(client().profileValue(player, "EventScoreData/8"), nullptr);

    ASSERT_EQ(put("coins", 120).status, 200);
    // An empty type is a legal value and is kept as "", not removed from the node.
    ASSERT_EQ(put("specialOffer/type", "").status, 200);
    EXPECT_EQ(client().profileValue(player, "coins"), 120) << "a write replaces the value";
    EXPECT_EQ(client().profileValue(player, "specialOffer"),
              (json{{"startTime", "638712345678901234"}, {"type", ""}}));
}

TEST_P(ProfileTree, RefusesValuesOfTheWrongTypeAndKeepsTheStoredOnes) {
    ASSERT_EQ(put("coins", 300).status, 200);
    ASSERT_EQ(put("characters/4", true).status, 200);
    ASSERT_EQ(put("specialOffer/type", "Monthly").status, 200);
    // Bodies are raw text, so "300" in quotes is a JSON string and not a number. 2147483648 is one
    // above the largest value accepted earlier. The last two entries send objects to nodes: a node
    // can be read whole but not written whole, even if its content would fit.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"coins", R"("300")"},
        {"coins", "300.5"},
        {"coins", "2147483648"},
        {"coins", "null"},
        {"coins", "{\"value\":1}"},
        {"coins", "not json"},
        {"coins", ""},
        {"characters/4", "1"},
        {"characters/4", R"("true")"},
        {"specialOffer/type", R"("Daily")"},
        {"specialOffer/startTime", R"("yesterday")"},
        {"username", R"("")"},
        {"EventScoreData/7/score", "true"},
        {"powerups/shield", R"({"count":1})"},
        {"", R"({"coins":1})"},
    };
    for (const auto& [below, body] : refused) {
        const Reply reply = putRaw(below, body);
        EXPECT_EQ(reply.status, 400) << below << " = " << body;
        EXPECT_TRUE(reply.body.contains("error")) << below << " = " << body;
    }
    EXPECT_EQ(client().profileValue(player, "coins"), 300);
    EXPECT_EQ(client().profileValue(player, "characters/4"), true);
    EXPECT_EQ(client().profileValue(player, "specialOffer/type"), "Monthly");
    // The name given at sign-in must survive the attempt to empty it.
    EXPECT_EQ(client().profileValue(player, "username"), "Player-4821");
    // A refused score must not leave an empty node behind.
    EXPECT_EQ(client().profileValue(player, "EventScoreData"), nullptr);
}

TEST_P(ProfileTree, RefusesPathTricksAndUnknownPathsWith400) {
    ASSERT_EQ(put("coins", 300).status, 200);
    const std::string own = "/v1/db/users/" + player.uid;
    // Some of these would reach the player's real coins if the service tidied paths up: with ".."
    // resolved, the first one is just the coins path, and so is the double slash when collapsed.
    // Others hide dots, a zero byte or a line break behind percent escapes, use a key of 65
    // letters, or name an entry that does not exist. 07 is refused so that one event has one
    // spelling.
    for (const std::string& trick : std::vector<std::string>{
             own + "/../" + player.uid + "/coins", own + "/%2e%2e/coins", own + "//coins",
             own + "/coins/", own + "/co%00ins", own + "/co%0Ains", own + "/%C3%A9",
             own + "/" + std::string(65, 'k'), own + "/lives", own + "/characters/9",
             own + "/EventScoreData/07/score", std::string("/v1/db/"),
             std::string("/v1/db/Settings")}) {
        EXPECT_EQ(client().put(trick, 1, player.token).status, 400) << trick;
        EXPECT_EQ(client().get(trick, player.token).status, 400) << trick;
    }
    // The loop writes 1, so 300 here shows that no trick reached the value.
    EXPECT_EQ(client().profileValue(player, "coins"), 300);
}

// Runs each test above once for every entry in kBackends, so the stores must agree on all of these
// results.
INSTANTIATE_TEST_SUITE_P(Backends, ProfileTree, kBackends, backendName);

}  // namespace
}  // namespace leap::test
