/*
 * Tests that the service refuses oversized, too frequent or malformed requests without storing
 * them or failing other callers. The tests start the service themselves because the rates and
 * thread counts differ between them. Rates are written as "refill:burst", and the number of
 * requests is chosen so that refusals occur even on a slow machine. After the refusals, several
 * tests read the coins back to tell a refused write from a stored one.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

class Limits : public ServiceTest {
protected:
    std::string coinsOf(const PlayerSession& player) const {
        return "/v1/db/users/" + player.uid + "/coins";
    }
};

TEST_P(Limits, AnOversizedBodyGets413AndChangesNothing) {
    startService();
    const PlayerSession player = client().signIn(deviceKey(1), "Player-1");
    ASSERT_EQ(client().put(coinsOf(player), 300, player.token).status, 200);
    // Leading spaces are legal in JSON, so without the size cap this body would be a valid 999 and
    // would replace the 300.
    const std::string padded = std::string(5000, ' ') + "999";
    EXPECT_EQ(client().putRaw(coinsOf(player), padded, player.token).status, 413);
    EXPECT_EQ(client()
                  .post("/v1/account/signin",
                        {{"deviceKey", deviceKey(2)}, {"displayName", std::string(5000, 'x')}})
                  .status,
              413);
    EXPECT_EQ(client().profileValue(player, "coins"), 300);
}

TEST_P(Limits, AFloodingAddressGets429WithRetryAfter) {
    // Of 30 quick requests 5 pass at once and 2 more each second. Demanding 20 refusals allows 10
    // to pass, so the loop may take about 2.5 seconds before the check fails.
    startService({"--rate-per-address", "2:5"});
    int refused = 0;
    std::string retryAfter;
    for (int i = 0; i < 30; ++i) {
        const Reply reply = client().get("/v1/db/EventData");
        if (reply.status == 429) {
            ++refused;
            retryAfter = reply.retryAfter;
        } else {
            EXPECT_EQ(reply.status, 200);
        }
    }
    EXPECT_GE(refused, 20) << "a burst of 5, then 2 a second";
    // Must come before std::stoi, which throws on an empty text.
    ASSERT_FALSE(retryAfter.empty());
    EXPECT_GE(std::stoi(retryAfter), 1);
}

TEST_P(Limits, AWriteRefusedBeforeItsBodyWasReadLeavesTheConnectionsNextRequestWhole) {
    startService({"--rate-per-address", "2:5"});
    const PlayerSession player = client().signIn(deviceKey(1), "Player-1");
    int refusedWrites = 0;
    // Each write carries a body and is followed by a read. If a refused write left its body unread
    // on a connection that is used again, the read would begin with those bytes and get some
    // status other than 200 or 429.
    for (int i = 0; i < 20; ++i) {
        const Reply write = client().put(coinsOf(player), 300 + i, player.token);
        refusedWrites += write.status == 429 ? 1 : 0;
        const Reply read = client().get("/v1/db/EventData");
        EXPECT_TRUE(read.status == 200 || read.status == 429)
            << read.status << " " << read.body.dump();
    }
    EXPECT_GE(refusedWrites, 10);
}

TEST_P(Limits, AFloodingSessionGets429WhileOthersGoOnAndItsWritesAreNotStored) {
    // The limit here is per session: 4 writes at once, then 1 a second. Both players connect from
    // the same machine, so the calm one passes only if the sessions are counted apart.
    startService({"--rate-per-token", "1:4"});
    const PlayerSession flooder = client().signIn(deviceKey(1), "Flooder");
    const PlayerSession calm = client().signIn(deviceKey(2), "Calm");
    int lastStored = -1;
    int refused = 0;
    for (int coins = 0; coins < 10; ++coins) {
        const Reply reply = client().put(coinsOf(flooder), coins, flooder.token);
        if (reply.status == 200) {
            // The value written equals the loop counter, so this remembers exactly which write was
            // the last one accepted.
            lastStored = coins;
        } else {
            EXPECT_EQ(reply.status, 429);
            EXPECT_FALSE(reply.retryAfter.empty());
            ++refused;
        }
    }
    EXPECT_GE(refused, 5);
    EXPECT_EQ(client().put(coinsOf(calm), 7, calm.token).status, 200);
    // At 1 a second, 1.1 seconds earn the session one more request; without the pause the read
    // below could itself be refused.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(client().profileValue(flooder, "coins"), lastStored);
}

TEST_P(Limits, HostileRequestsDoNotBringTheServiceDown) {
    startService({"--threads", "4"});
    const PlayerSession player = client().signIn(deviceKey(1), "Player-1");
    // A connection that never finishes its request holds one thread, not the service.
    const int idle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(service().port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(idle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const char partial[] = "PUT /v1/db/users/x/coins HTTP/1.1\r\nHost: x\r\n";
    // The minus 1 leaves out the terminating zero byte. The blank line is missing too, so the
    // request stays incomplete.
    ASSERT_GT(write(idle, partial, sizeof partial - 1), 0);

    const auto start = std::chrono::steady_clock::now();
    // 4000 brackets, balanced here and unclosed in the next request, stay small enough to get 400
    // for their content rather than the 413 for size.
    EXPECT_EQ(
        client()
            .putRaw(coinsOf(player), std::string(2000, '[') + std::string(2000, ']'), player.token)
            .status,
        400);
    EXPECT_EQ(client().putRaw(coinsOf(player), std::string(4000, '['), player.token).status, 400);
    EXPECT_EQ(client().get("/v1/db/" + std::string(9000, 'a')).status, 414);
    EXPECT_EQ(client().get("/v1/nowhere").status, 404);
    EXPECT_EQ(client().put(coinsOf(player), 12, player.token).status, 200);
    // All five requests together must finish within 2 seconds while the unfinished connection is
    // still open, which shows that none of them waits for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    close(idle);
    EXPECT_EQ(client().get("/v1/health").body["status"], "ok");
    EXPECT_EQ(client().profileValue(player, "coins"), 12);
}

TEST_P(Limits, ABurstOfNewConnectionsIsServedWhole) {
    startService();
    constexpr int kConnections = 64;
    // Atomic because 64 threads may add to it at the same time.
    std::atomic<int> served = 0;
    std::vector<std::thread> games;
    for (int i = 0; i < kConnections; ++i) {
        games.emplace_back([&] {
            httplib::Client game("127.0.0.1", service().port());
            // The kernel completes a loopback handshake at once while the listen queue has
            // room; a full queue drops it and the client retries only a second later.
            game.set_connection_timeout(std::chrono::milliseconds(500));
            const auto result = game.Get("/v1/db/EventData");
            if (result && result->status == 200) {
                ++served;
            }
        });
    }
    // The threads use this counter and the fixture by reference, so all must end before the result
    // is read and the test returns.
    for (std::thread& game : games) {
        game.join();
    }
    EXPECT_EQ(served, kConnections);
}

INSTANTIATE_TEST_SUITE_P(Backends, Limits, kBackends, backendName);

}  // namespace
}  // namespace leap::test
