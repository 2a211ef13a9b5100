#include "cloud/store/seeded_player.hpp"

#include <cmath>
#include <cstdio>

namespace leap::cloud {

namespace {

std::string hexId(std::mt19937_64& random) {
    char text[25];
    std::snprintf(text, sizeof text, "%016llx%08llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFu));
    return text;
}

}  // namespace

SeededPlayer drawSeededPlayer(std::mt19937_64& random, std::size_t boards) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::exponential_distribution<double> distance(1.0 / 400.0);
    std::uniform_int_distribution<int> digits(1000, 9999);
    std::uniform_int_distribution<std::int32_t> wallet(0, 5000);
    SeededPlayer player;
    player.uid = hexId(random);
    player.deviceKeyHash = "seeded:" + player.uid;
    player.pushToken = "seeded:" + player.uid;
    player.displayName = "Player-" + std::to_string(digits(random));
    player.coins = wallet(random);
    player.gems = wallet(random) / 50;
    for (std::size_t i = 0; i < boards; ++i) {
        player.scores.push_back(
            unit(random) < 0.1 ? 0 : static_cast<std::int32_t>(std::min(distance(random), 1.0e6)));
    }
    return player;
}

}  // namespace leap::cloud
