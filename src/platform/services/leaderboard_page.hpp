#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace leap {

/// One player's place on a leaderboard.
struct LeaderboardEntry {
    /// 1 for the best.
    std::int64_t rank = 0;
    std::string displayName;
    std::int32_t value = 0;
    /// True for the asking player's own record.
    bool own = false;
};

/// A leaderboard's first rows, best first, and where the asking player stands on it.
struct LeaderboardPage {
    std::vector<LeaderboardEntry> entries;
    /// The asking player's rank and value wherever they stand (its name is left empty);
    /// nothing when the player has no value there.
    std::optional<LeaderboardEntry> me;
};

}  // namespace leap
