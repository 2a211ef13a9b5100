#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using Clock = std::chrono::steady_clock;

class AdminSeed : public ServiceTest {};

TEST_P(AdminSeed, LiveWritesGoOnWhileThousandsOfPlayersAreSeeded) {
    startService({"--rate-per-token", "100000:100000", "--rate-per-address", "100000:100000"});
    const PlayerSession player = client().signIn(deviceKey(1), "Player");
    std::atomic<bool> seeding = true;
    std::atomic<int> writesDuringSeed = 0;
    Clock::duration slowest{};
    std::thread writer([&] {
        CloudClient live(service().port());
        for (int value = 0; seeding; ++value) {
            const auto begun = Clock::now();
            const Reply reply =
                live.put("/v1/db/users/" + player.uid + "/score", value, player.token);
            slowest = std::max(slowest, Clock::now() - begun);
            EXPECT_EQ(reply.status, 200);
            ++writesDuringSeed;
        }
    });
    const CommandResult seeded = admin({"seed", "--players", "30000", "--event", "4"});
    seeding = false;
    writer.join();
    ASSERT_EQ(seeded.exitCode, 0) << seeded.err;
    EXPECT_GT(writesDuringSeed, 5);
    // One batch is tens of milliseconds; the whole run, which a write once waited for, is
    // a second or more.
    EXPECT_LT(slowest, std::chrono::milliseconds(500));

    const Reply board = client().get("/v1/leaderboard?limit=1", player.token);
    ASSERT_TRUE(board.body["me"].is_object());
    EXPECT_GT(board.body["me"]["rank"].get<int>(), 1) << "among 30,000 seeded distances";
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminSeed, kBackends, backendName);

}  // namespace
}  // namespace leap::test
