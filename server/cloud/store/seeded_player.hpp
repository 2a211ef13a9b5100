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

/// Draws the players of one seeding run from its seed, the same ones for the same seed.
/// Their user ids grow with the account id, so a bulk insert appends to the indexes.
class SeedDrawer final {
public:
    explicit SeedDrawer(std::uint64_t seed);

    /// The player with this account id. Scores are distances as players reach them:
    /// about one in ten never got off the first platform (0), the others spread out with
    /// fewer the farther it goes.
    SeededPlayer next(std::int64_t accountId, std::size_t boards);

private:
    std::mt19937_64 random_;
    std::uint32_t runTag_ = 0;
};

}  // namespace leap::cloud
