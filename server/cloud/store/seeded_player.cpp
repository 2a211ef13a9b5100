/*
 * Draws made-up players from one seeded generator whose state carries over between calls, so
 * adding or reordering draws changes the players that follow.
 */
#include "cloud/store/seeded_player.hpp"

#include <algorithm>
#include <cstdio>

namespace leap::cloud {

SeedDrawer::SeedDrawer(std::uint64_t seed)
    : random_(seed), runTag_(static_cast<std::uint32_t>(random_())) {}

SeededPlayer SeedDrawer::next(std::int64_t accountId, std::size_t boards) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::exponential_distribution<double> distance(1.0 / 400.0);
    std::uniform_int_distribution<int> digits(1000, 9999);
    std::uniform_int_distribution<std::int32_t> wallet(0, 5000);
    SeededPlayer player;
    // Holds 8 hex digits of run tag, 16 of account id and the terminating zero; the padding keeps
    // each uid 24 characters long.
    char uid[25];
    std::snprintf(uid, sizeof uid, "%08x%016llx", runTag_,
                  static_cast<unsigned long long>(accountId));
    player.uid = uid;
    player.deviceKeyHash = "seeded:" + player.uid;
    player.pushToken = "seeded:" + player.uid;
    player.displayName = "Player-" + std::to_string(digits(random_));
    player.coins = wallet(random_);
    player.gems = wallet(random_) / 50;
    for (std::size_t i = 0; i < boards; ++i) {
        // About one score in ten is zero; the rest average near 400, capped before the cast so a
        // rare huge draw still fits the integer.
        player.scores.push_back(
            unit(random_) < 0.1 ? 0
                                : static_cast<std::int32_t>(std::min(distance(random_), 1.0e6)));
    }
    return player;
}

}  // namespace leap::cloud
