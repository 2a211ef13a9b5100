#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace leap::cloud {

/// Rank counting for the leaderboard in a few index lookups, whatever the number of
/// players. Each entry of a board has a key that orders it (higher value first, ties by
/// the earlier account). Beside the entries the store keeps, for levels 1 to 7, how many
/// entries share each key prefix `key >> (8 * level)`. The entries ahead of a key are then
/// the sum of at most 255 neighbours on each of the 8 levels (level 0 being the entries
/// themselves), and moving an entry changes at most 14 counts.

inline constexpr int kCountedLevels = 7;

/// The key of an entry: bigger is better.
std::int64_t rankKey(std::int32_t value, std::int64_t accountId);

/// The prefix of a key on a level (level 0 is the key).
inline std::int64_t rankPrefix(std::int64_t key, int level) {
    return key >> (8 * level);
}

/// The prefixes (of one level) that lie ahead of a key: above < prefix <= upTo. On the
/// top level the range has no upper end.
struct PrefixRange {
    int level = 0;
    std::int64_t above = 0;
    std::optional<std::int64_t> upTo;
};

/// The ranges whose counts sum to the number of entries ahead of `key`, levels 0 to 7.
std::array<PrefixRange, kCountedLevels + 1> rangesAhead(std::int64_t key);

/// One change of a stored count.
struct CountChange {
    int level = 0;
    std::int64_t prefix = 0;
    std::int64_t delta = 0;

    bool operator==(const CountChange&) const = default;
};

/// The counts to change when an entry's key goes from `before` to `after` (either may be
/// missing: a new entry, a removed one), sorted by level and prefix so that concurrent
/// writers take their row locks in one order.
std::vector<CountChange> countChanges(std::optional<std::int64_t> before,
                                      std::optional<std::int64_t> after);

}  // namespace leap::cloud
