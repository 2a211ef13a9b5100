#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace leap::cloud {

/// One made-up player of the seeding command: a user id, a name of the game's default
/// form, a few profile values and a score per planned board. Seeded accounts have no
/// device key (their key hash can never match one), so nobody can sign in as them.
struct SeededPlayer {
    std::string uid;
    std::string deviceKeyHash;
    std::string pushToken;
    std::string displayName;
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    std::vector<std::int32_t> scores;  ///< one per board of the plan
};

/// Draws a player. Scores are distances as players reach them: about one in ten never
/// got off the first platform (0), the others spread out with fewer the farther it goes.
SeededPlayer drawSeededPlayer(std::mt19937_64& random, std::size_t boards);

}  // namespace leap::cloud
