/*
 * Puts the service in front of a PostgreSQL server that the test restarts or freezes, and checks
 * what clients see meanwhile. A restart must cost no request once the server is back. A frozen
 * server must turn into a quick 503 on requests that need the store, while the health check still
 * answers. Each test calls start first, since the options differ.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "server/support/cloud_client.hpp"
#include "support/cloud_service_process.hpp"
#include "support/postgres_cluster.hpp"

namespace leap::test {
namespace {

using Clock = std::chrono::steady_clock;

/// The real service on a PostgreSQL server of the test's own, which the test restarts
/// and freezes.
class PostgresFaults : public ::testing::Test {
protected:
    void start(const std::vector<std::string>& serveOptions) {
        service_ = std::make_unique<CloudServiceProcess>(
            std::vector<std::string>{"--db", cluster_.createDatabase()}, serveOptions);
    }

    /// `players` clients at once, each writing its coins `rounds` times; answers how many
    /// answers were not 200.
    int writeAtOnce(int players, int rounds) {
        // Atomic because all the writer threads count into it.
        std::atomic<int> failed = 0;
        std::vector<std::thread> threads;
        for (int p = 0; p < players; ++p) {
            // The index is copied because the loop changes it; the rest is captured by reference
            // and outlives the threads, which are joined before the return.
            threads.emplace_back([&, p] {
                CloudClient client(service_->port());
                const PlayerSession player = client.signIn(deviceKey(p), "Player");
                for (int r = 0; r < rounds; ++r) {
                    if (client.put("/v1/db/users/" + player.uid + "/coins", r, player.token)
                            .status != 200) {
                        ++failed;
                    }
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        return failed;
    }

    // Declared before the service so that it is destroyed after it: the service stops while its
    // database server still exists.
    PostgresCluster cluster_;
    std::unique_ptr<CloudServiceProcess> service_;
};

TEST_F(PostgresFaults, ARestartedServerCostsNoFailedRequestOnceItIsBack) {
    start({"--db-connections", "8"});
    ASSERT_EQ(writeAtOnce(12, 10), 0) << "every pooled connection is open and idle now";
    cluster_.restart();
    // The pool still holds connections that the restart cut, so zero failures means the service
    // replaced them without passing an error to a client.
    EXPECT_EQ(writeAtOnce(12, 10), 0);
    CloudClient client(service_->port());
    EXPECT_EQ(client.get("/v1/ready").status, 200);
}

TEST_F(PostgresFaults, AStalledServerGets503WithRetryAfterWithinTheTimeoutAndHealthStaysUp) {
    start({"--db-timeout", "2"});
    CloudClient client(service_->port());
    const PlayerSession player = client.signIn(deviceKey(1), "Player");
    const std::string coins = "/v1/db/users/" + player.uid + "/coins";
    ASSERT_EQ(client.put(coins, 1, player.token).status, 200);

    cluster_.stall();
    // The first write meets the frozen server on a connection opened earlier, the second on one
    // that must be opened while it is frozen. Both waits have to be bounded.
    for (const char* what : {"a write on a pooled connection", "a write on a new connection"}) {
        const auto begun = Clock::now();
        const Reply stalled = client.put(coins, 2, player.token);
        const auto took = Clock::now() - begun;
        EXPECT_EQ(stalled.status, 503) << what;
        EXPECT_EQ(stalled.retryAfter, "1") << what;
        // The 2 second timeout plus 1.5 seconds of slack for a slow machine.
        EXPECT_LT(took, std::chrono::milliseconds(3500)) << what;
    }
    const auto begun = Clock::now();
    EXPECT_EQ(client.get("/v1/health").status, 200) << "liveness does not need the store";
    EXPECT_LT(Clock::now() - begun, std::chrono::milliseconds(500));
    EXPECT_EQ(client.get("/v1/ready").status, 503);
    cluster_.resume();

    int status = 0;
    // Retries until a write succeeds or 10 seconds pass, as recovery need not be immediate after
    // the resume. Status starts at 0 so that the loop is entered.
    for (const auto until = Clock::now() + std::chrono::seconds(10);
         status != 200 && Clock::now() < until;) {
        status = client.put(coins, 3, player.token).status;
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(client.get("/v1/ready").status, 200);
    EXPECT_EQ(client.profileValue(player, "coins"), 3);
}

}  // namespace
}  // namespace leap::test
