#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

class AbuseLimits : public ServiceTest {
protected:
    Reply signInCode(int key) {
        return client().post("/v1/account/signin",
                             {{"deviceKey", deviceKey(key)}, {"displayName", "Player"}});
    }
};

TEST_P(AbuseLimits, OneAddressMakesOnlyItsShareOfAccountsWhileKnownOnesSignInAsBefore) {
    startService({"--accounts-per-address", "1:3"});
    for (int key = 1; key <= 3; ++key) {
        ASSERT_EQ(signInCode(key).status, 200) << key;
    }
    const Reply refused = signInCode(4);
    EXPECT_EQ(refused.status, 429) << refused.body;
    ASSERT_FALSE(refused.retryAfter.empty());
    EXPECT_GE(std::stoi(refused.retryAfter), 1);
    EXPECT_EQ(signInCode(5).status, 429);
    for (int key = 1; key <= 3; ++key) {
        const PlayerSession known = client().signIn(deviceKey(key), "Player");
        EXPECT_EQ(client().put("/v1/db/users/" + known.uid + "/coins", 1, known.token).status, 200);
    }
}

TEST_P(AbuseLimits, AnAccountKeepsItsTwentyNewestSessionsEvenWhenMadeInOneSecond) {
    startService();
    std::vector<PlayerSession> sessions;
    for (int i = 0; i < 25; ++i) {
        sessions.push_back(client().signIn(deviceKey(1), "Player"));
    }
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const Reply reply = client().get("/v1/messages", sessions[i].token);
        EXPECT_EQ(reply.status, i < 5 ? 401 : 200) << "session " << i;
    }
}

TEST_P(AbuseLimits, AScoreGoesOnlyToTheBoardOfTheEventThatRunsAndToTheBestDistance) {
    startService();
    const PlayerSession player = client().signIn(deviceKey(1), "Player");
    const auto put = [&](const std::string& below, int value) {
        return client().put("/v1/db/users/" + player.uid + "/" + below, value, player.token).status;
    };
    EXPECT_EQ(put("score", 10), 200);
    EXPECT_EQ(put("EventScoreData/7/score", 10), 403) << "no event runs";

    runEvent(7);
    EXPECT_EQ(put("EventScoreData/7/score", 20), 200);
    EXPECT_EQ(put("EventScoreData/8/score", 20), 403) << "another event than the running one";
    EXPECT_EQ(put("score", 30), 200);

    ASSERT_EQ(admin({"event", "set", "--id", "7", "--closes", "01/01/2020 00:00:00"}).exitCode, 0);
    EXPECT_EQ(put("EventScoreData/7/score", 40), 403) << "closed on the service's clock";
    ASSERT_EQ(admin({"event", "clear"}).exitCode, 0);
    EXPECT_EQ(put("EventScoreData/7/score", 40), 403);
    EXPECT_EQ(put("score", 50), 200);

    EXPECT_EQ(client().profileValue(player, ""), json::parse(R"({"username": "Player", "score": 50,
                              "EventScoreData": {"7": {"score": 20}}})"));
    const Reply board = client().get("/v1/leaderboard?by=EventScoreData/8/score");
    EXPECT_EQ(board.body["entries"], json::array());
}

TEST_P(AbuseLimits, DisplayNamesAreStoredComposed) {
    startService();
    const std::string decomposed = "Rene\xcc\x81";
    const std::string composed = "Ren\xc3\xa9";
    const PlayerSession player = client().signIn(deviceKey(1), decomposed);
    EXPECT_EQ(player.displayName, composed);
    const Reply renamed =
        client().put("/v1/db/users/" + player.uid + "/username", "Zoe\xcc\x88", player.token);
    ASSERT_EQ(renamed.status, 200);
    EXPECT_EQ(renamed.body, "Zo\xc3\xab");
    EXPECT_EQ(client().profileValue(player, "username"), "Zo\xc3\xab");
    EXPECT_EQ(client()
                  .post("/v1/account/signin",
                        {{"deviceKey", deviceKey(2)}, {"displayName", "\xe3\x85\xa4\xe3\x85\xa4"}})
                  .status,
              400);
}

INSTANTIATE_TEST_SUITE_P(Backends, AbuseLimits, kBackends, backendName);

}  // namespace
}  // namespace leap::test
