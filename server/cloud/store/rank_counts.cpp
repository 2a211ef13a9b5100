/*
 * Packs a score and its account into one sortable key, then derives from that key's prefixes which
 * counts to read for a rank and which to alter when the score changes.
 */
#include "cloud/store/rank_counts.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

namespace leap::cloud {

std::int64_t rankKey(std::int32_t value, std::int64_t accountId) {
    assert(accountId >= 0 && accountId <= std::numeric_limits<std::uint32_t>::max());
    // The earlier account gets the larger tie: account 1 gives 4294967294, account 2 gives
    // 4294967293. It stays below 2^32, so it cannot outweigh a difference in value.
    const std::int64_t tie = std::numeric_limits<std::uint32_t>::max() - accountId;
    return static_cast<std::int64_t>(value) * (std::int64_t{1} << 32) + tie;
}

std::array<PrefixRange, kCountedLevels + 1> rangesAhead(std::int64_t key) {
    std::array<PrefixRange, kCountedLevels + 1> ranges{};
    for (int level = 0; level <= kCountedLevels; ++level) {
        const std::int64_t prefix = rankPrefix(key, level);
        // Setting the low eight bits gives the last prefix under the same parent: 0x1234 covers
        // 0x1235 to 0x12FF, and the next level continues from 0x13.
        ranges[static_cast<std::size_t>(level)] = PrefixRange{
            level, prefix, level == kCountedLevels ? std::nullopt : std::optional(prefix | 0xFF)};
    }
    return ranges;
}

std::vector<CountChange> countChanges(std::optional<std::int64_t> before,
                                      std::optional<std::int64_t> after) {
    std::vector<CountChange> changes;
    for (int level = 1; level <= kCountedLevels; ++level) {
        const auto oldPrefix = before ? std::optional(rankPrefix(*before, level)) : std::nullopt;
        const auto newPrefix = after ? std::optional(rankPrefix(*after, level)) : std::nullopt;
        if (oldPrefix == newPrefix) {
            continue;
        }
        if (oldPrefix) {
            changes.push_back({level, *oldPrefix, -1});
        }
        if (newPrefix) {
            changes.push_back({level, *newPrefix, +1});
        }
    }
    // Levels already ascend; the sort matters when a key falls, since the larger old prefix was
    // pushed first.
    std::sort(changes.begin(), changes.end(), [](const CountChange& a, const CountChange& b) {
        return a.level != b.level ? a.level < b.level : a.prefix < b.prefix;
    });
    return changes;
}

}  // namespace leap::cloud
