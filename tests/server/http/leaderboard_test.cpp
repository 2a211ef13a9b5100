/*
 * Tests the ranking of players by a stored value, seen through the public API. Players sign in and
 * write a value to their own profile, then the leaderboard is read with or without a token. The
 * tests compare the rows, flattened to short texts, and the separate "me" entry, which gives the
 * caller's rank even when the requested rows do not reach it.
 */
#include <gtest/gtest.h>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

/// Players made through the API, each with a best distance.
class Leaderboard : public ServiceTest {
protected:
    void SetUp() override { startService(); }

    // The board name doubles as the path below the profile, so "score" writes to
    // /v1/db/users/<uid>/score. Each n gives another device key and with it another player; the
    // order of calls is the sign-up order that decides ties.
    PlayerSession player(int n, const std::string& name, const std::string& board, int value) {
        PlayerSession session = client().signIn(deviceKey(n), name);
        EXPECT_EQ(
            client().put("/v1/db/users/" + session.uid + "/" + board, value, session.token).status,
            200);
        return session;
    }

    /// The rows as "name value" texts, own rows marked with a star.
    static std::vector<std::string> rows(const Reply& reply) {
        std::vector<std::string> texts;
        for (const json& entry : reply.body["entries"]) {
            // For example, rank 1, name Bea and value 90 give "1 Bea 90 *" when Bea herself asks.
            texts.push_back(std::to_string(entry["rank"].get<int>()) + " " +
                            entry["displayName"].get<std::string>() + " " +
                            std::to_string(entry["value"].get<int>()) +
                            (entry["own"].get<bool>() ? " *" : ""));
        }
        return texts;
    }
};

TEST_P(Leaderboard, RanksHighestFirstAndKeepsSignUpOrderOnTies) {
    // Ann, Cid and Eve share 40 points but get ranks 2, 3 and 4 rather than a common one. Dot's 0
    // is a written score and earns a row, unlike a score that was never set.
    player(1, "Ann", "score", 40);
    const PlayerSession bea = player(2, "Bea", "score", 90);
    player(3, "Cid", "score", 40);
    player(4, "Dot", "score", 0);
    player(5, "Eve", "score", 40);
    client().signIn(deviceKey(6), "Fay");  // never scored: not on the board

    const Reply board = client().get("/v1/leaderboard?by=score", bea.token);
    ASSERT_EQ(board.status, 200) << board.body;
    EXPECT_EQ(board.body["by"], "score");
    EXPECT_EQ(rows(board), (std::vector<std::string>{"1 Bea 90 *", "2 Ann 40", "3 Cid 40",
                                                     "4 Eve 40", "5 Dot 0"}));
    EXPECT_EQ(board.body["me"], (json{{"rank", 1}, {"value", 90}}));
    EXPECT_EQ(client().get("/v1/leaderboard").body, client().get("/v1/leaderboard?by=score").body)
        << "the best distance is the board by default";
}

TEST_P(Leaderboard, TellsTheCallerItsRankBelowTheTopRowsAndKeepsBoardsApart) {
    player(1, "Ann", "score", 500);
    player(2, "Bea", "score", 400);
    player(3, "Cid", "score", 300);
    // Dot ties with Cid at 300 and signed up later, which makes her fourth.
    const PlayerSession dot = player(4, "Dot", "score", 300);
    // The event is set up before a score is written for it.
    runEvent(7);
    ASSERT_EQ(
        client().put("/v1/db/users/" + dot.uid + "/EventScoreData/7/score", 12, dot.token).status,
        200);

    const Reply top = client().get("/v1/leaderboard?by=score&limit=2", dot.token);
    EXPECT_EQ(rows(top), (std::vector<std::string>{"1 Ann 500", "2 Bea 400"}));
    EXPECT_EQ(top.body["me"], (json{{"rank", 4}, {"value", 300}}));

    const Reply event = client().get("/v1/leaderboard?by=EventScoreData/7/score", dot.token);
    EXPECT_EQ(event.body["by"], "EventScoreData/7/score");
    EXPECT_EQ(rows(event), (std::vector<std::string>{"1 Dot 12 *"}));
    // An event without scores gives an empty list, not an error.
    EXPECT_EQ(client().get("/v1/leaderboard?by=EventScoreData/8/score", dot.token).body["entries"],
              json::array());

    // Higher again: the caller moves up past the tie it was behind.
    ASSERT_EQ(client().put("/v1/db/users/" + dot.uid + "/score", 450, dot.token).status, 200);
    // 450 falls between Ann's 500 and Bea's 400, so the rank is 2 although the single row shows
    // only Ann.
    EXPECT_EQ(client().get("/v1/leaderboard?limit=1", dot.token).body["me"],
              (json{{"rank", 2}, {"value", 450}}));
    EXPECT_EQ(client().get("/v1/leaderboard?limit=1").body["me"], nullptr)
        << "an anonymous caller has no rank";
    const PlayerSession fresh = client().signIn(deviceKey(9), "New");
    // Being signed in is not enough: without a score there is no rank either.
    EXPECT_EQ(client().get("/v1/leaderboard?limit=1", fresh.token).body["me"], nullptr);
}

TEST_P(Leaderboard, RefusesBadQueries) {
    // Coins exist in every test profile that sets them but are no board. The limits 0 and 101 are
    // whole numbers that are out of range, while the others fail as numbers or are empty.
    for (const std::string& query : std::vector<std::string>{
             "by=coins", "by=EventScoreData/x/score", "by=EventScoreData/7", "by=../score",
             "limit=0", "limit=101", "limit=ten", "limit=-1", "limit="}) {
        const Reply reply = client().get("/v1/leaderboard?" + query);
        EXPECT_EQ(reply.status, 400) << query;
        EXPECT_TRUE(reply.body.contains("error")) << query;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Leaderboard, kBackends, backendName);

}  // namespace
}  // namespace leap::test
