#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay_bot.hpp"
#include "app/game_session.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

/// Through the first hazard level (10), so the hazards' draws count too.
constexpr int kLevels = 11;
constexpr long kMaxFrames = 2'000'000;
constexpr std::array<std::uint32_t, 2> kSeeds{27, 101};

// Every jump the bot takes on `seed`'s layouts, in exact figures: where it took off, the
// platform top it aimed for, the power and the frame. The gaps, platform counts and
// hazards it meets are all drawn from its world's generator.
std::string botJumps(std::uint32_t seed) {
    test::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = dir.path();
    options.seed = seed;
    options.level = 1;
    options.levels = kLevels;
    GameSession session(options);
    AutoplayBot bot(session, kLevels, nullptr, nullptr);
    std::ostringstream jumps;
    jumps << std::hexfloat;
    bot.onJump = [&jumps, &session](const AutoplayBot::JumpTaken& jump) {
        jumps << jump.level << ' ' << jump.takeoff.x << ' ' << jump.takeoff.y << ' '
              << jump.landingTop.min.x << ' ' << jump.landingTop.max.y << ' ' << jump.power << ' '
              << session.world().time().frameCount() << '\n';
    };
    long frames = 0;
    while (bot.beforeFrame() && ++frames < kMaxFrames) {
        session.step(GameSession::kHeadlessFrameSeconds);
    }
    jumps << "completed " << bot.completed() << " failed " << bot.failed() << '\n';
    return jumps.str();
}

// Two seeded games played by the bot on two threads at once jump exactly where each seed's
// game played alone jumps: neither game draws from the other's generator.
TEST(ParallelGames, TwoSeededGamesOnTwoThreadsPlayAsEachAloneDoes) {
    std::array<std::string, kSeeds.size()> together;
    {
        std::latch started(static_cast<std::ptrdiff_t>(kSeeds.size()));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < kSeeds.size(); ++i) {
            threads.emplace_back([&started, &together, i] {
                started.arrive_and_wait();
                together[i] = botJumps(kSeeds[i]);
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    const std::string completed = "completed " + std::to_string(kLevels) + " failed 0\n";
    for (std::size_t i = 0; i < kSeeds.size(); ++i) {
        const std::string alone = botJumps(kSeeds[i]);
        EXPECT_TRUE(alone.ends_with(completed)) << alone;
        EXPECT_EQ(together[i], alone) << "seed " << kSeeds[i];
    }
    EXPECT_NE(together[0], together[1]) << "the two seeds lay out different levels";
}

}  // namespace
}  // namespace leap
