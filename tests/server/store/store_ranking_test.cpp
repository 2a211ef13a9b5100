/*
 * Checks the stores' own ranking against a simple model, without a service in between. Each test
 * writes scores through the store, keeps the same entries in a vector and compares the rank the
 * store reports with the position after sorting that vector. One test moves scores about on two
 * boards, the other mixes bulk-seeded players with new ones. The vector must follow each write, or
 * the comparison means nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "cloud/store/postgres_cloud_store.hpp"
#include "cloud/store/seeded_player.hpp"
#include "cloud/store/sqlite_cloud_store.hpp"
#include "server/support/service_test.hpp"
#include "support/postgres_cluster.hpp"
#include "support/temp_dir.hpp"

namespace leap::cloud {
namespace {

using test::Backend;

/// One board entry as the ranking must order it.
struct Entry {
    std::int64_t accountId;
    std::int32_t value;
};

/// Position (from 1) of an account in the order highest value first, earlier account on
/// equal values.
std::int64_t expectedRank(std::vector<Entry> entries, std::int64_t accountId) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // For accounts 1, 2 and 3 with values 10, 30 and 10 the order is 2, 1, 3, so account 3 has
        // rank 3.
        return a.value != b.value ? a.value > b.value : a.accountId < b.accountId;
    });
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return e.accountId == accountId; });
    // The account must be among the entries; a missing one would get the size plus one.
    return found - entries.begin() + 1;
}

/// The store itself, on a fresh SQLite file or PostgreSQL database.
class StoreRanking : public ::testing::TestWithParam<Backend> {
protected:
    StoreRanking() {
        if (GetParam() == Backend::SQLITE) {
            store_ = std::make_unique<SqliteCloudStore>(dir_.path() / "cloud.sqlite3");
        } else {
            store_ = std::make_unique<PostgresCloudStore>(
                test::PostgresCluster::shared().createDatabase(), 4);
        }
    }

    AccountRef newAccount(int n) {
        const std::string tag = std::to_string(n);
        // The number goes into the key hash, name, uid, push token and code, so callers pass a
        // different one for each account.
        return *store_->signIn("key-hash-" + tag, "Player-" + tag,
                               NewAccount{"uid" + tag, "push" + tag, {}}, "code-" + tag, 4102444800,
                               1700000000);
    }

    // Declared before the store, so the store is destroyed while its directory still exists.
    test::TempDir dir_;
    std::unique_ptr<CloudStore> store_;
};

TEST_P(StoreRanking, OwnRanksFollowValuesThenSignUpOrderThroughMoves) {
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int32_t> smallValues(0, 12);
    const Board score;
    const Board event{3};
    std::vector<Entry> scores;
    std::vector<Entry> events;
    std::vector<AccountRef> accounts;
    for (int n = 0; n < 120; ++n) {
        accounts.push_back(newAccount(n));
        // Every 15th account starts negative, from -5 down to -110. The others share the 13 values
        // 0 to 12, which forces many ties.
        const std::int32_t value = n % 15 == 0 ? -5 - n : smallValues(random);
        store_->writeScore(accounts.back().id, score, value);
        scores.push_back({accounts.back().id, value});
        if (n % 2 == 0) {
            // Adding n gives this board another order than the score board, so mixing up the two
            // would show.
            store_->writeScore(accounts.back().id, event, value * 3 + n);
            events.push_back({accounts.back().id, value * 3 + n});
        }
    }
    // Moves every third account to a new value. Account 0 goes from -5, near the bottom, to the
    // largest 32-bit value, which tests both the long jump and the upper limit. Index n fits both
    // vectors because each account added one entry to each.
    for (int n = 0; n < 120; n += 3) {
        const std::int32_t value = n == 0 ? 2147483647 : smallValues(random);
        store_->writeScore(accounts[static_cast<std::size_t>(n)].id, score, value);
        scores[static_cast<std::size_t>(n)].value = value;
    }
    for (const AccountRef& account : accounts) {
        // The page holds 3 rows for 120 accounts, so for most of them the rank cannot come from
        // the rows.
        const LeaderboardPage page = store_->leaderboard(score, 3, account.id);
        ASSERT_TRUE(page.me) << account.uid;
        EXPECT_EQ(page.me->rank, expectedRank(scores, account.id)) << account.uid;
    }
    for (const Entry& entry : events) {
        // The moves above touched the score board only, so these ranks and values must be as first
        // written.
        const LeaderboardPage page = store_->leaderboard(event, 2, entry.accountId);
        ASSERT_TRUE(page.me);
        EXPECT_EQ(page.me->rank, expectedRank(events, entry.accountId));
        EXPECT_EQ(page.me->value, entry.value);
    }
    const LeaderboardPage top = store_->leaderboard(score, 3, std::nullopt);
    ASSERT_EQ(top.rows.size(), 3u);
    EXPECT_EQ(top.rows[0].displayName, "Player-0");
    EXPECT_EQ(top.rows[0].value, 2147483647);
    // Without an account to look for, the page has no entry of one's own.
    EXPECT_FALSE(top.me);
}

TEST_P(StoreRanking, SeededPlayersAreCountedLikeOnesWhoPlayed) {
    constexpr std::int64_t kSeeded = 3000;
    const SeedPlan plan{kSeeded, 99, {Board{}, Board{5}}};
    store_->seedPlayers(plan);
    // A drawer with the same seed repeats the draws of the seeding, so the expected scores are
    // known without reading them back. It has to be asked in id order from 1, and element 0
    // belongs to the first board of the plan.
    SeedDrawer drawer(plan.randomSeed);
    std::vector<Entry> scores;
    for (std::int64_t id = 1; id <= kSeeded; ++id) {
        scores.push_back({id, drawer.next(id, plan.boards.size()).scores[0]});
    }
    std::vector<AccountRef> players;
    // Each value also serves as the account's number. The seeded accounts have lower ids, so they
    // rank ahead of a new player on equal values.
    for (const std::int32_t value : {0, 1, 37, 400, 1500, 5000, 100000}) {
        players.push_back(newAccount(value));
        EXPECT_GT(players.back().id, kSeeded) << "new accounts come after the seeded ones";
        store_->writeScore(players.back().id, Board{}, value);
        scores.push_back({players.back().id, value});
    }
    for (const AccountRef& player : players) {
        const LeaderboardPage page = store_->leaderboard(Board{}, 1, player.id);
        ASSERT_TRUE(page.me);
        EXPECT_EQ(page.me->rank, expectedRank(scores, player.id)) << player.displayName;
    }
    EXPECT_EQ(store_->leaderboard(Board{5}, 100, std::nullopt).rows.size(), 100u);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreRanking, test::kBackends, test::backendName);

}  // namespace
}  // namespace leap::cloud
