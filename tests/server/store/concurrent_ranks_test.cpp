/*
 * Lets many players write scores at the same time through the service, then compares the rank the
 * service reports with one counted by plain SQL on the same database. The count bypasses the
 * service, so the two agree only if concurrent writes left its ranking right. The writers must be
 * joined before any rank is read.
 */
#include <gtest/gtest.h>

#include <pqxx/pqxx>

#include <random>
#include <thread>
#include <vector>

#include "cloud/store/sqlite_db.hpp"
#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

class ConcurrentRanks : public ServiceTest {
protected:
    /// The rank SQL gives a user on the best-distance board: one more than the entries
    /// with a higher value, or an equal one from an account made earlier.
    std::int64_t countedRank(const std::string& uid) {
        // Here m is the player's own entry and o runs over the whole board. With values 40, 40 and
        // 12 for accounts 1, 2 and 3, account 2 finds one equal value from a lower id, so its rank
        // is 1 + 1 = 2.
        const std::string sql =
            "SELECT 1 + count(*) FROM scores o, scores m, accounts a"
            " WHERE a.uid = '" +
            uid +
            "' AND m.account_id = a.id AND m.board = -1"
            " AND o.board = -1 AND (o.value > m.value OR"
            " (o.value = m.value AND o.account_id < m.account_id))";
        if (GetParam() == Backend::SQLITE) {
            // Element 1 is the value after the option's name: a directory for SQLite, a connection
            // string for PostgreSQL.
            const std::filesystem::path dataDir = storeOptions()[1];
            cloud::SqliteDb db(dataDir / "cloud.sqlite3");
            cloud::SqliteQuery query(db, sql.c_str());
            return query.next() ? query.integer(0) : -1;
        }
        pqxx::connection connection(storeOptions()[1]);
        return pqxx::nontransaction(connection).exec(sql)[0][0].as<std::int64_t>();
    }
};

TEST_P(ConcurrentRanks, TheServicesRanksMatchSqlCountsAfterConcurrentWrites) {
    // The players share one address and send 24 * 30 = 720 writes, so the limits are set far above
    // that.
    startService({"--rate-per-token", "100000:100000", "--rate-per-address", "100000:100000",
                  "--accounts-per-address", "100000:1000"});
    constexpr int kPlayers = 24;
    std::vector<PlayerSession> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(client().signIn(deviceKey(i), "Player-" + std::to_string(i)));
    }
    std::vector<std::thread> writers;
    for (int i = 0; i < kPlayers; ++i) {
        writers.emplace_back([&, i] {
            // Each thread has a connection of its own, so writes can overlap. The seed is the
            // player's index, which repeats the values from run to run while their interleaving
            // varies.
            CloudClient own(service().port());
            std::mt19937 random(static_cast<unsigned>(i));
            // Few distinct values, so many players share counts and ties, and a few far off.
            std::uniform_int_distribution<int> values(0, 40);
            for (int round = 0; round < 30; ++round) {
                // Rounds 9, 19 and 29 write 70000 to 70040 and the others 0 to 40, so scores jump
                // between two distant ranges.
                const int value = round % 10 == 9 ? 70000 + values(random) : values(random);
                const PlayerSession& player = players[static_cast<std::size_t>(i)];
                EXPECT_EQ(
                    own.put("/v1/db/users/" + player.uid + "/score", value, player.token).status,
                    200);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    std::mt19937 pick(5);
    for (int n = 0; n < 12; ++n) {
        const PlayerSession& player =
            players[std::uniform_int_distribution<std::size_t>(0, kPlayers - 1)(pick)];
        const Reply board = client().get("/v1/leaderboard?limit=1", player.token);
        ASSERT_TRUE(board.body["me"].is_object()) << board.body;
        EXPECT_EQ(board.body["me"]["rank"].get<std::int64_t>(), countedRank(player.uid))
            << player.displayName;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentRanks, kBackends, backendName);

}  // namespace
}  // namespace leap::test
