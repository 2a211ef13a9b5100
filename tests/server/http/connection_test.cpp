/*
 * Tests the handling of connections and HTTP framing by writing exact bytes to sockets, which lets
 * the tests send broken, partial and pipelined requests. Most tests start the service themselves,
 * with the flags whose limit they probe, then read answers or wait for the service to close the
 * connection. The first suite covers deadlines, caps, methods, queries and metrics. The second one
 * covers what a request may claim through forwarding headers, depending on whether its peer is a
 * trusted proxy.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "server/support/raw_connection.hpp"
#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using namespace std::chrono_literals;

// HTTP/1.1 keeps a connection open unless told otherwise, so this request can be followed by
// another one on the same socket.
constexpr const char* kHealth = "GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n";

/// The resident memory of a process, in kB.
long residentKb(pid_t pid) {
    // The kernel writes the line as "VmRSS:", spaces, a number and "kB". Dropping the first 6
    // characters leaves the number, as std::stol skips leading spaces and stops at the unit. If
    // the process is gone the file does not open, the loop ends at once and the result is -1.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

/// What the HTTP layer does with each connection: deadlines, caps, pipelining and the
/// answers to malformed requests. It does not depend on the store, so it runs on SQLite.
class Connections : public ServiceTest {
protected:
    // Each request gets its own connection, so what a refused one leaves behind cannot disturb the
    // next. A missing answer is recorded as a failure and an empty RawAnswer is returned, because
    // ASSERT macros cannot be used in a function that returns a value. The message shows just the
    // first 80 characters, as some requests are many kilobytes long.
    RawAnswer answerTo(const std::string& request) {
        RawConnection connection(service().port());
        EXPECT_TRUE(connection.send(request));
        auto answer = connection.read();
        EXPECT_TRUE(answer) << "no answer to " << request.substr(0, 80);
        return answer.value_or(RawAnswer{});
    }
};

TEST_P(Connections, ManyHalfHeadersDoNotStopAHealthProbe) {
    // Four threads face 200 unfinished requests: if each waiting connection held a thread, the
    // probe would get no answer within its 2 seconds.
    startService({"--threads", "4"});
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < 200; ++i) {
        // The blank line that ends the headers is left out. The vector keeps all 200 sockets open
        // until the test ends.
        stalled.push_back(std::make_unique<RawConnection>(service().port()));
        ASSERT_TRUE(stalled.back()->send("PUT /v1/db/users/x/coins HTTP/1.1\r\nHost: x\r\n"));
    }
    // Coming from another loopback address, the probe is not counted together with the stalled
    // connections.
    RawConnection probe(service().port(), "127.0.0.2");
    ASSERT_TRUE(probe.send(kHealth));
    const auto answer = probe.read(2s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(client().get("/v1/db/EventData").status, 200);
}

TEST_P(Connections, HalfHeadersAndIdleConnectionsAreCutOffAtTheirDeadlines) {
    // Three connections wait in different states: one stopped in the middle of a header, one
    // silent from the start, and one silent after a complete answer. The first falls under the
    // 1-second limit, the other two under the 2-second one. They are opened together and checked
    // in turn, so most of the later deadlines has passed once the first check returns, and each
    // window leaves some slack.
    startService({"--header-timeout", "1", "--idle-timeout", "2"});
    RawConnection slow(service().port());
    ASSERT_TRUE(slow.send("GET /v1/health HTTP/1.1\r\nHost:"));
    RawConnection idle(service().port());
    RawConnection kept(service().port());
    ASSERT_TRUE(kept.send(kHealth));
    ASSERT_TRUE(kept.read());
    EXPECT_TRUE(slow.closedWithin(3s)) << "the header deadline";
    EXPECT_TRUE(idle.closedWithin(4s)) << "the idle deadline before a first request";
    EXPECT_TRUE(kept.closedWithin(4s)) << "the idle deadline between requests";
}

TEST_P(Connections, AChunkedFloodIsRefusedWith413WhileMemoryStaysFlat) {
    startService({"--max-body", "4096"});
    // Taken before the floods, so that only growth counts. The bound of 48 * 1024 is in kB, which
    // makes 48 MB.
    const long before = residentKb(service().pid());
    // Chunk sizes are hexadecimal: 1000 means 4096 bytes, the same as the body cap. The second
    // chunk of a flood therefore already goes past it.
    const std::string chunk = "1000\r\n" + std::string(4096, 'x') + "\r\n";
    // Repeating the flood makes memory that is kept per connection add up.
    for (int flood = 0; flood < 4; ++flood) {
        RawConnection connection(service().port());
        ASSERT_TRUE(
            connection.send("PUT /v1/account/name HTTP/1.1\r\nHost: x\r\n"
                            "Transfer-Encoding: chunked\r\n\r\n"));
        std::size_t sent = 0;
        // Up to 32 MB, stopping once the refusal came or the service closed.
        while (sent < (32u << 20) && !connection.readable() && connection.send(chunk)) {
            sent += chunk.size();
        }
        const auto answer = connection.read();
        ASSERT_TRUE(answer) << "after " << sent << " bytes";
        EXPECT_EQ(answer->status, 413);
        // 16 MB is half of what the loop would send at most, which leaves room for buffered bytes
        // but not for a service that keeps reading.
        EXPECT_LT(sent, 16u << 20) << "the service read on after the cap";
    }
    // Far below the bytes sent: the sanitizers alone keep some megabytes of freed memory.
    EXPECT_LT(residentKb(service().pid()) - before, 48 * 1024);
    EXPECT_EQ(client().get("/v1/health").status, 200);
}

TEST_P(Connections, OversizedOrTooManyHeadersAre431) {
    startService();
    // 5000 numbered headers come to about 74 kB, so this request is excessive in both size and
    // count.
    std::string flood = "GET /v1/health HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 5000; ++i) {
        flood += "X-Pad-" + std::to_string(i) + ": 1\r\n";
    }
    EXPECT_EQ(answerTo(flood + "\r\n").status, 431);
    // 120 short headers take only about 1.1 kB, so here the count alone has to cause the refusal.
    std::string many = "GET /v1/health HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 120; ++i) {
        many += "X-" + std::to_string(i) + ": 1\r\n";
    }
    EXPECT_EQ(answerTo(many + "\r\n").status, 431);
    // The opposite case: a single header line, but 20,000 bytes long.
    EXPECT_EQ(answerTo("GET /v1/health HTTP/1.1\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n")
                  .status,
              431);
    // The counterpart that must pass, so a service that refuses every padded request fails too.
    std::string fine = "GET /v1/health HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 50; ++i) {
        fine += "X-" + std::to_string(i) + ": 1\r\n";
    }
    EXPECT_EQ(answerTo(fine + "\r\n").status, 200);
}

TEST_P(Connections, PipelinedRequestsAreAnsweredInOrder) {
    startService();
    const PlayerSession player = client().signIn(deviceKey(1), "Piper");
    const std::string coins = "/v1/db/users/" + player.uid + "/coins";
    const std::string auth = "Authorization: Bearer " + player.token + "\r\n";
    RawConnection connection(service().port());
    // All four requests leave in one send. The Content-Length of 3 covers exactly "300", and the
    // very next byte is the G of the second request; a service that read one byte more or less
    // would misread everything after it.
    ASSERT_TRUE(connection.send("PUT " + coins + " HTTP/1.1\r\nHost: x\r\n" + auth +
                                "Content-Length: 3\r\n\r\n300" + "GET " + coins +
                                " HTTP/1.1\r\nHost: x\r\n" + auth + "\r\n" +
                                "GET /v1/nowhere HTTP/1.1\r\nHost: x\r\n\r\n" + kHealth));
    // The second 300 shows that the write took effect before the read behind it was handled, and
    // the last entry that a 404 does not end the connection.
    const std::vector<std::pair<int, std::string>> expected = {
        {200, "300"},
        {200, "300"},
        {404, R"({"error":"no such endpoint"})"},
        {200, R"({"service":"leapling-cloud","status":"ok"})"}};
    // Starting empty makes the first comparison demand an id at all; the later ones demand that
    // neighbouring answers carry different ids.
    std::string previousId;
    for (const auto& [status, body] : expected) {
        const auto answer = connection.read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status);
        EXPECT_EQ(answer->body, body);
        EXPECT_NE(answer->header("X-Request-Id"), previousId);
        previousId = answer->header("X-Request-Id");
    }
}

TEST_P(Connections, MalformedFramingIsRefusedWith400) {
    startService();
    const PlayerSession player = client().signIn(deviceKey(1), "Framer");
    const std::string name = "PUT /v1/account/name HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " +
                             player.token + "\r\n";
    const std::string body = R"({"displayName":"Same"})";
    // The body is 22 bytes long, which is the 16 in hexadecimal that the chunked case gives as its
    // chunk size. Changing the body means changing that size as well.
    const std::string length = std::to_string(body.size());
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    // Refused are messages whose end could be read in two ways or not at all. The last two cases
    // are accepted: repeating an identical length leaves no doubt, and a proper chunked body needs
    // no length.
    const Case cases[] = {
        {"two lengths that disagree",
         name + "Content-Length: " + length + "\r\nContent-Length: 5\r\n\r\n" + body, 400},
        {"a list of lengths that disagree",
         name + "Content-Length: " + length + ", 5\r\n\r\n" + body, 400},
        {"a length beside chunked",
         name + "Content-Length: " + length + "\r\nTransfer-Encoding: chunked\r\n\r\n" + body, 400},
        {"a length that is no number", name + "Content-Length: 1x\r\n\r\n" + body, 400},
        {"the same length twice",
         name + "Content-Length: " + length + "\r\nContent-Length: " + length + "\r\n\r\n" + body,
         200},
        {"a chunked body",
         name + "Transfer-Encoding: chunked\r\n\r\n" + "16\r\n" + body + "\r\n0\r\n\r\n", 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answerTo(c.request).status, c.status) << c.what;
    }
}

TEST_P(Connections, AWrongMethodIs405WithTheAllowedOnes) {
    startService();
    // Each entry joins the method and the path, and the Allow value is compared as exact text, so
    // its order and separators count. None of these requests carries a token, yet the answer is
    // 405 and not 401.
    const std::pair<std::string, std::string> cases[] = {
        {"POST /v1/health", "GET, HEAD"},
        {"DELETE /v1/db/EventData", "GET, HEAD, PUT"},
        {"GET /v1/account/signin", "POST"},
        {"PATCH /v1/account/name", "PUT"},
    };
    for (const auto& [line, allow] : cases) {
        const RawAnswer answer = answerTo(line + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(answer.status, 405) << line;
        EXPECT_EQ(answer.header("Allow"), allow) << line;
    }
}

TEST_P(Connections, HeadAnswersLikeGetWithoutTheBody) {
    startService();
    RawConnection connection(service().port());
    ASSERT_TRUE(
        connection.send("HEAD /v1/health HTTP/1.1\r\nHost: x\r\n\r\n" + std::string(kHealth)));
    // The answer announces 42 bytes, the length of the JSON body a GET returns, but sends none. A
    // reader that waited for them would swallow the start of the second answer, hence the flag.
    const auto head = connection.read(5s, true);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->header("Content-Length"), "42");
    // The body was not sent: the next bytes are the second answer.
    const auto get = connection.read();
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->body, R"({"service":"leapling-cloud","status":"ok"})");
}

TEST_P(Connections, UnknownQueryParametersAre400) {
    startService();
    EXPECT_EQ(client().get("/v1/leaderboard?by=score&limit=5").status, 200);
    // Covers a foreign name beside a known one, names on routes that take none, and a known name
    // whose value has a broken percent escape, as zz is not hexadecimal.
    const char* refused[] = {"/v1/leaderboard?by=score&order=asc", "/v1/health?verbose=1",
                             "/v1/db/EventData?shallow=true", "/v1/leaderboard?limit=%zz"};
    for (const char* path : refused) {
        const Reply reply = client().get(path);
        EXPECT_EQ(reply.status, 400) << path;
        EXPECT_TRUE(reply.body.contains("error")) << path;
    }
}

TEST_P(Connections, OneAddressCannotHoldEveryConnection) {
    startService({"--connections-per-address", "4"});
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<RawConnection>(service().port(), "127.0.0.3"));
        ASSERT_TRUE(held.back()->send(kHealth));
        // Reading each answer makes sure the service has accepted and counted this connection
        // before the fifth one arrives.
        ASSERT_TRUE(held.back()->read());
    }
    // The fifth sends nothing and must still be closed, while another address is served at the
    // same time.
    RawConnection fifth(service().port(), "127.0.0.3");
    EXPECT_TRUE(fifth.closedWithin(2s));
    RawConnection other(service().port(), "127.0.0.4");
    ASSERT_TRUE(other.send(kHealth));
    ASSERT_TRUE(other.read());
    held.pop_back();
    // The freed place goes to the next connection from that address.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // The service may notice the closed socket a little later, so the test tries up to 50
        // times and waits up to 200 ms for each answer. The first answer ends the test as passed.
        RawConnection again(service().port(), "127.0.0.3");
        if (again.send(kHealth) && again.read(200ms)) {
            return;
        }
    }
    ADD_FAILURE() << "a closed connection's place was not given back";
}

TEST_P(Connections, ASecondServiceOnAHeldPortExitsWith1) {
    startService();
    // A data directory of its own leaves the port as the only thing the two services compete for.
    TempDir other;
    const CommandResult second =
        runCloudCommand({"serve", "--listen", "127.0.0.1:" + std::to_string(service().port()),
                         "--data-dir", other.path().string()});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("cannot listen"), std::string::npos) << second.err;
    EXPECT_EQ(client().get("/v1/health").status, 200);
}

TEST_P(Connections, MetricsCountRequestsByRouteAndStatusAndTheOpenConnections) {
    startService();
    EXPECT_EQ(client().get("/v1/health").status, 200);
    EXPECT_EQ(client().get("/v1/health").status, 200);
    EXPECT_EQ(client().get("/v1/db/nowhere").status, 400);
    // This connection sends no request but still counts as open.
    RawConnection held(service().port(), "127.0.0.5");
    const RawAnswer metrics = answerTo("GET /metrics HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(metrics.status, 200);
    EXPECT_TRUE(metrics.header("Content-Type").starts_with("text/plain"));
    // The newline at the end of each expected line keeps a count of 2 from matching 20.
    for (const char* line : {
             "leapling_http_requests_total{route=\"/v1/health\",method=\"GET\",status=\"200\"} 2\n",
             "leapling_http_requests_total{route=\"/v1/db/*\",method=\"GET\",status=\"400\"} 1\n",
             "leapling_http_request_duration_seconds_count{route=\"/v1/health\"} 2\n",
             "# TYPE leapling_http_request_duration_seconds histogram\n",
             "leapling_request_queue_depth 0\n",
         }) {
        EXPECT_NE(metrics.body.find(line), std::string::npos) << line << metrics.body;
    }
    // The client's, the held one and the one asking.
    EXPECT_NE(metrics.body.find("leapling_http_open_connections 3\n"), std::string::npos)
        << metrics.body;
}

INSTANTIATE_TEST_SUITE_P(Backends, Connections, ::testing::Values(Backend::SQLITE), backendName);

/// A client's rate limit behind a reverse proxy: the address X-Forwarded-For names counts
/// only when the connection comes from a trusted proxy.
class ForwardedClients : public ServiceTest {
protected:
    // Connects from the default loopback address and returns 0 when no answer comes, which matches
    // no expected status.
    int statusFor(const std::string& forwardedFor) {
        RawConnection connection(service().port());
        EXPECT_TRUE(
            connection.send("GET /v1/db/EventData HTTP/1.1\r\nHost: x\r\n"
                            "X-Forwarded-For: " +
                            forwardedFor + "\r\n\r\n"));
        const auto answer = connection.read();
        return answer ? answer->status : 0;
    }
};

TEST_P(ForwardedClients, ATrustedProxysClientsEachHaveTheirOwnLimit) {
    startService({"--trusted-proxy", "127.0.0.0/8", "--rate-per-address", "1:2"});
    EXPECT_EQ(statusFor("203.0.113.7"), 200);
    EXPECT_EQ(statusFor("198.51.100.1, 203.0.113.7"), 200) << "the rightmost untrusted hop";
    EXPECT_EQ(statusFor("203.0.113.7, 127.0.0.9"), 429) << "trusted hops are skipped";
    EXPECT_EQ(statusFor("203.0.113.8"), 200);
    EXPECT_EQ(statusFor("2001:db8::1"), 200);
}

TEST_P(ForwardedClients, ARequestIdIsTakenFromATrustedProxyOnly) {
    const std::string request =
        "GET /v1/health HTTP/1.1\r\nHost: x\r\nX-Request-Id: edge-42\r\n\r\n";
    for (const auto& [proxies, echoed] :
         {std::pair{"127.0.0.1/32", true}, std::pair{"10.0.0.0/8", false}}) {
        startService({"--trusted-proxy", proxies});
        RawConnection connection(service().port());
        ASSERT_TRUE(connection.send(request));
        const auto answer = connection.read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->header("X-Request-Id") == "edge-42", echoed) << proxies;
        EXPECT_FALSE(answer->header("X-Request-Id").empty());
    }
}

TEST_P(ForwardedClients, AnUntrustedPeerCannotChooseItsAddress) {
    // The trusted range does not contain the loopback peer, so three different claimed addresses
    // share one budget of 2 and the third request is refused.
    startService({"--trusted-proxy", "10.0.0.0/8", "--rate-per-address", "1:2"});
    EXPECT_EQ(statusFor("203.0.113.7"), 200);
    EXPECT_EQ(statusFor("203.0.113.8"), 200);
    EXPECT_EQ(statusFor("203.0.113.9"), 429);
}

INSTANTIATE_TEST_SUITE_P(Backends, ForwardedClients, ::testing::Values(Backend::SQLITE),
                         backendName);

}  // namespace
}  // namespace leap::test
