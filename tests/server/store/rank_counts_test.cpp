/*
 * Replays rank counts in memory and checks that counting prefixes gives the same rank as looking
 * at every key. A CountedBoard applies the changes from countChanges on each insert or move, then
 * sums the ranges from rangesAhead to find how many entries are ahead of a key. A plain scan over
 * the same keys supplies the expected number. The randomized test fills and reshuffles a board
 * before comparing the two, while the fixed tests pin the order of the keys and the extent of a
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "cloud/store/rank_counts.hpp"

namespace leap::cloud {
namespace {

/// The counts a store keeps, held in memory, answering "how many entries are ahead".
class CountedBoard {
public:
    // Without `before` this is an insert, without `after` a removal. `before` has to be the key
    // the entry holds now, or keys_ and counts_ drift apart.
    void move(std::optional<std::int64_t> before, std::optional<std::int64_t> after) {
        for (const CountChange& change : countChanges(before, after)) {
            counts_[{change.level, change.prefix}] += change.delta;
        }
        // Erasing comes first so that a move onto the same key keeps it: the insert below puts it
        // back.
        if (before) {
            keys_.erase(*before);
        }
        if (after) {
            keys_.insert(*after);
        }
    }

    std::int64_t ahead(std::int64_t key) const {
        std::int64_t total = 0;
        for (const PrefixRange& range : rangesAhead(key)) {
            // A range excludes `above` and includes `upTo`; without an `upTo` it runs to the end
            // of its level.
            const std::int64_t upTo = range.upTo.value_or(std::numeric_limits<std::int64_t>::max());
            // Level 0 bounds are compared with whole keys, so these ranges are answered from keys_
            // and not from counts_.
            if (range.level == 0) {
                total += std::count_if(keys_.begin(), keys_.end(), [&](std::int64_t k) {
                    return k > range.above && k <= upTo;
                });
                continue;
            }
            // The map sorts by level and then prefix, so upper_bound skips the prefix equal to
            // `above`, and the walk ends at the next level or past `upTo`. A count that has fallen
            // back to zero stays in the map and adds nothing.
            for (auto it = counts_.upper_bound({range.level, range.above});
                 it != counts_.end() && it->first.first == range.level && it->first.second <= upTo;
                 ++it) {
                total += it->second;
            }
        }
        return total;
    }

    std::int64_t aheadByScan(std::int64_t key) const {
        return std::count_if(keys_.begin(), keys_.end(), [&](std::int64_t k) { return k > key; });
    }

    const std::set<std::int64_t>& keys() const { return keys_; }

private:
    std::set<std::int64_t> keys_;
    std::map<std::pair<int, std::int64_t>, std::int64_t> counts_;
};

TEST(RankCounts, HigherValuesAndThenEarlierAccountsComeFirst) {
    EXPECT_GT(rankKey(10, 5), rankKey(9, 1));
    EXPECT_GT(rankKey(10, 1), rankKey(10, 2));
    // This account id is above 2147483647, yet it must not reach into the value part of the key: 0
    // still beats -1.
    EXPECT_GT(rankKey(0, 4000000000), rankKey(-1, 1));
    EXPECT_GT(rankKey(std::numeric_limits<std::int32_t>::max(), 1), rankKey(2000000000, 1));
    EXPECT_LT(rankKey(std::numeric_limits<std::int32_t>::min(), 1), rankKey(-2000000000, 1));
}

TEST(RankCounts, CountedRanksMatchAFullScanThroughInsertsAndMoves) {
    std::mt19937_64 random(7);
    const std::vector<std::int32_t> extremes{
        std::numeric_limits<std::int32_t>::min(), -1, 0, 255, 256, 65536,
        std::numeric_limits<std::int32_t>::max()};
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<std::int32_t> small(0, 40);
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    const auto draw = [&]() -> std::int32_t {
        const int kind = pick(random);
        // Of 100 equally likely picks, 0 to 9 take an extreme, 10 to 69 a value from 0 to 40,
        // which gives many ties, and 70 to 99 any 32-bit value.
        if (kind < 10) {
            return extremes[static_cast<std::size_t>(kind) % extremes.size()];
        }
        return kind < 70 ? small(random) : any(random);
    };
    CountedBoard board;
    std::map<std::int64_t, std::int64_t> keyOfAccount;
    for (std::int64_t account = 1; account <= 600; ++account) {
        const std::int64_t key = rankKey(draw(), account);
        board.move(std::nullopt, key);
        keyOfAccount[account] = key;
    }
    for (int moves = 0; moves < 400; ++moves) {
        // Gives accounts 1, 7, 13 up to 595, all of them among the 600 inserted above.
        const std::int64_t account = pick(random) * 6 + 1;
        const std::int64_t key = rankKey(draw(), account);
        board.move(keyOfAccount[account], key);
        keyOfAccount[account] = key;
    }
    for (const std::int64_t key : board.keys()) {
        ASSERT_EQ(board.ahead(key), board.aheadByScan(key)) << key;
    }
}

TEST(RankCounts, AMoveWithinOneValueBlockChangesOnlyTheLowLevels) {
    const auto changes = countChanges(rankKey(120, 9), rankKey(150, 9));
    // Without this an empty change list would pass the loop below unchecked.
    ASSERT_FALSE(changes.empty());
    for (const CountChange& change : changes) {
        EXPECT_LE(change.level, 4) << "values 120 and 150 share every prefix above level 4";
    }
    EXPECT_TRUE(countChanges(rankKey(5, 3), rankKey(5, 3)).empty());
    EXPECT_EQ(countChanges(std::nullopt, rankKey(5, 3)).size(),
              static_cast<std::size_t>(kCountedLevels));
}

}  // namespace
}  // namespace leap::cloud
