// The cloud service's connection handling, measured on the real program: how many idle
// keep-alive connections it holds and what a probe sees meanwhile, what 2,000 slow-header
// connections from one address do to another client, what six 150 MB chunked uploads do to
// its memory, and the rates of leaderboard reads and profile writes at 64 clients. Each
// row is measured on every build given, one after the other: the build beside this
// program, and the baseline that LEAPLING_BASELINE_CLOUD names (bench.sh builds it from
// the commit before the event-driven HTTP layer). All traffic stays on 127.0.0.0/8.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.hpp"
#include "support/cloud_service_process.hpp"
#include "support/temp_dir.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Spreading the idle connections over 100 source addresses keeps each address far below its supply
// of local ports: 20,000 connections make 200 per address.
constexpr int kIdleAddresses = 100;
constexpr int kSlowHeaderConnections = 2000;
constexpr int kUploads = 6;
// 157,286,400 bytes, compared with everything sent as body, chunk framing included.
constexpr std::size_t kUploadBytes = 150u << 20;
constexpr int kClients = 64;
constexpr auto kLoadTime = 4s;
constexpr auto kProbeTimeout = 2s;

/// One build of the service to measure.
struct Build {
    std::string label;
    std::string binary;
    /// Options only this build knows, to lift its limits that would refuse the load.
    std::vector<std::string> options;
};

/// A running service on a fresh SQLite store.
class Service final {
public:
    // Port 0 lets the kernel pick a free port, so the real one has to be read back from the first
    // line the program prints. No line within 30 seconds, or a line of another form, counts as a
    // failed start and throws. The build's own options come after the common ones, and those of
    // the caller last.
    Service(const Build& build, const std::vector<std::string>& more = {}) {
        std::vector<std::string> argv{build.binary,       "serve",           "--listen",
                                      "127.0.0.1:0",      "--data-dir",      dir_.path().string(),
                                      "--rate-per-token", "1000000:1000000", "--rate-per-address",
                                      "1000000:1000000"};
        argv.insert(argv.end(), build.options.begin(), build.options.end());
        argv.insert(argv.end(), more.begin(), more.end());
        process_ = std::make_unique<leap::test::ChildProcess>(argv);
        const auto line = process_->readLine(30s);
        static const std::regex kListening(R"(listening on http://127\.0\.0\.1:(\d+) )");
        std::smatch match;
        if (!line || !std::regex_search(*line, match, kListening)) {
            throw std::runtime_error(build.label + " did not start");
        }
        port_ = std::stoi(match[1].str());
    }

    int port() const { return port_; }
    /// The resident memory of the service, in MB.
    double residentMb() const {
        // The kernel gives this figure in kB, so a line with 204800 becomes 200 MB. NAN comes back
        // when the file cannot be read or has no such line, as when the process has ended.
        std::ifstream status("/proc/" + std::to_string(process_->pid()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) {
                return std::stod(line.substr(6)) / 1024.0;
            }
        }
        return NAN;
    }
    const leap::test::TempDir& dir() const { return dir_; }

private:
    // Declared before the process so that it is destroyed after it: the folder must outlast the
    // program that has its store there.
    leap::test::TempDir dir_;
    std::unique_ptr<leap::test::ChildProcess> process_;
    int port_ = 0;
};

/// A socket connected to the service from a loopback address; -1 when it failed.
int connectFrom(int port, const std::string& from) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return -1;
    }
    const int one = 1;
    // Puts off the choice of local port from bind to connect. The port then has to be unique only
    // for this pair of endpoints, which lets many sockets bind to an address without using up its
    // ports.
    setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &one, sizeof one);
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The local port stays zero, so only the source address is fixed here.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// One send may take only part of the bytes, so the loop continues from where the last one stopped.
// MSG_NOSIGNAL turns writing to a closed connection into an error return; otherwise the signal
// would end the whole benchmark. The socket is blocking, so a peer that stops reading holds the
// caller here.
bool sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

/// Reads one whole answer (head and Content-Length body); its status, or 0.
int readStatus(int fd, Clock::time_point deadline) {
    // Bytes gather here until the head and the announced body are complete. Whatever arrives
    // beyond that is dropped on return, so a connection may have only one request outstanding when
    // its answer is read this way.
    std::string data;
    for (;;) {
        const std::size_t head = data.find("\r\n\r\n");
        if (head != std::string::npos) {
            std::smatch length;
            static const std::regex kLength(R"(\r\n[Cc]ontent-[Ll]ength: *(\d+))");
            // Kept in a named string because the match results point into it.
            const std::string headText = data.substr(0, head);
            const std::size_t body =
                std::regex_search(headText, length, kLength) ? std::stoul(length[1].str()) : 0;
            // With the blank line found at 100 and a body of 20, the answer is complete at 124
            // bytes. An answer without a length header counts as having no body.
            if (data.size() >= head + 4 + body) {
                // In "HTTP/1.1 200 OK" the status is the three characters from position 9.
                return std::stoi(data.substr(9, 3));
            }
        }
        // Worked out anew on each pass, so the deadline covers the whole answer and a trickle of
        // bytes cannot extend it.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return 0;
        }
        char buffer[8192];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return 0;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

// Takes a copy, so the caller's samples keep their order. The rank is rounded up: of 10 samples,
// p99 is ceil(9.9) - 1 = 9, the last, and p50 is index 4.
double percentile(std::vector<double> samples, double p) {
    if (samples.empty()) {
        return NAN;
    }
    std::sort(samples.begin(), samples.end());
    const auto at =
        static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(samples.size()))) - 1;
    return samples[std::min(at, samples.size() - 1)];
}

/// A client that asks /v1/health on one keep-alive connection for a while; a probe that
/// gets no answer within kProbeTimeout counts as that long and opens a new connection.
struct Probe {
    // Holds failed probes as well as answered ones, so its size is the number of probes made.
    std::vector<double> ms;
    int failed = 0;

    // Ends at whichever comes first, the time or `most` samples. Requests go out strictly one
    // after another, and the connection is kept between them as long as each is answered with 200.
    void run(int port, Clock::duration length, int most = 400) {
        const auto end = Clock::now() + length;
        int fd = -1;
        while (Clock::now() < end && static_cast<int>(ms.size()) < most) {
            if (fd < 0) {
                fd = connectFrom(port, "127.0.0.1");
            }
            // Taken after connecting, so the sample covers the request and its answer but not the
            // set-up of the connection.
            const auto start = Clock::now();
            const bool answered = fd >= 0 &&
                                  sendAll(fd, "GET /v1/health HTTP/1.1\r\nHost: probe\r\n\r\n") &&
                                  readStatus(fd, start + kProbeTimeout) == 200;
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (!answered) {
                ++failed;
                // The connection has to go after a failure: a late answer still on its way would
                // otherwise be read as the answer to the next request.
                if (fd >= 0) {
                    close(fd);
                }
                fd = -1;
            }
            std::this_thread::sleep_for(5ms);
        }
        if (fd >= 0) {
            close(fd);
        }
    }

    std::string describe() const {
        char text[96];
        std::snprintf(text, sizeof text, "p50 %.2f ms, p99 %.2f ms, %d/%zu unanswered",
                      percentile(ms, 50), percentile(ms, 99), failed, ms.size());
        return text;
    }
};

struct Row {
    std::string name;
    std::vector<std::string> values;  ///< one per build
};

// Opens connections until the number is reached, one fails or 60 seconds have passed, so the count
// in the result can be lower than the one asked for. The probe and the memory reading both happen
// while the connections are still open; closing them earlier would measure an unloaded service.
std::string idleKeepAlive(const Build& build, int connections) {
    Service service(build);
    std::vector<int> open;
    open.reserve(static_cast<std::size_t>(connections));
    const auto start = Clock::now();
    for (int i = 0; i < connections && Clock::now() - start < 60s; ++i) {
        const std::string from = "127.0.1." + std::to_string(1 + i % kIdleAddresses);
        const int fd = connectFrom(service.port(), from);
        if (fd < 0) {
            break;
        }
        // One request each, as a game makes before its connection goes idle; the answers
        // are left unread.
        sendAll(fd, "GET /v1/health HTTP/1.1\r\nHost: idle\r\n\r\n");
        open.push_back(fd);
    }
    // Gives the service time to work through the last requests before the probe starts.
    std::this_thread::sleep_for(1s);
    Probe probe;
    probe.run(service.port(), 10s, 300);
    char text[256];
    std::snprintf(text, sizeof text, "%zu open; probe %s; RSS %.0f MB", open.size(),
                  probe.describe().c_str(), service.residentMb());
    for (const int fd : open) {
        close(fd);
    }
    return text;
}

// Probes the same service twice, first alone and then beside the slow connections, so the ratio
// compares like with like: a p99 of 2 ms alone and 3 ms beside them prints as x1.5. The slow
// connections share one address, and the probe comes from another, 127.0.0.1.
std::string slowHeaders(const Build& build) {
    Service service(build);
    Probe before;
    before.run(service.port(), 3s, 300);
    std::vector<int> slow;
    for (int i = 0; i < kSlowHeaderConnections; ++i) {
        const int fd = connectFrom(service.port(), "127.0.2.1");
        if (fd < 0) {
            continue;
        }
        // The blank line that would end the head is left out, so the service has an unfinished
        // request on each of these connections.
        sendAll(fd, "PUT /v1/db/users/x/coins HTTP/1.1\r\nHost: slow\r\n");
        slow.push_back(fd);
    }
    Probe during;
    during.run(service.port(), 10s, 300);
    const double ratio = percentile(during.ms, 99) / percentile(before.ms, 99);
    for (const int fd : slow) {
        close(fd);
    }
    char text[320];
    std::snprintf(text, sizeof text, "alone %s; beside %zu slow: %s (p99 x%.1f)",
                  before.describe().c_str(), slow.size(), during.describe().c_str(), ratio);
    return text;
}

// Six threads upload while a seventh samples the service's memory every 20 ms, so the peak is the
// highest value seen at a sample. An upload's status stays 0 when it could not connect or got no
// whole answer.
std::string chunkedFlood(const Build& build) {
    Service service(build);
    const double before = service.residentMb();
    // Only the sampler writes this after the start, so its separate compare and store cannot lose
    // an update. A NAN reading compares false and leaves the peak as it was.
    std::atomic<double> peak = before;
    std::atomic<bool> done = false;
    std::thread sampler([&] {
        while (!done) {
            const double now = service.residentMb();
            if (now > peak) {
                peak = now;
            }
            std::this_thread::sleep_for(20ms);
        }
    });
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed.
    std::vector<int> statuses(kUploads, 0);
    std::vector<double> sentMb(kUploads, 0);
    std::vector<std::thread> uploads;
    uploads.reserve(kUploads);
    // Chunk sizes are hexadecimal: 10000 is 65,536 bytes. With its size line and line ends a chunk
    // is 65,545 bytes, so 2,400 of them reach the upload size.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    for (int i = 0; i < kUploads; ++i) {
        uploads.emplace_back([&, i] {
            const int fd = connectFrom(service.port(), "127.0.3." + std::to_string(i + 1));
            if (fd < 0) {
                return;
            }
            sendAll(fd,
                    "POST /v1/account/signin HTTP/1.1\r\nHost: flood\r\n"
                    "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
            std::size_t sent = 0;
            pollfd ready{fd, POLLIN, 0};
            // The poll does not wait; it only looks whether the service has already answered or
            // closed the connection, and then the upload stops early. The amount sent by then
            // shows how much the service took before it refused.
            while (sent < kUploadBytes && poll(&ready, 1, 0) == 0 && sendAll(fd, chunk)) {
                sent += chunk.size();
            }
            // The zero-length chunk ends the body. An upload that was cut short must not send it,
            // since its body is not complete.
            if (sent >= kUploadBytes) {
                sendAll(fd, "0\r\n\r\n");
            }
            sentMb[static_cast<std::size_t>(i)] = static_cast<double>(sent) / (1 << 20);
            statuses[static_cast<std::size_t>(i)] = readStatus(fd, Clock::now() + 30s);
            close(fd);
        });
    }
    for (std::thread& upload : uploads) {
        upload.join();
    }
    // Lets the sampler take a few more readings after the last answer. It must be joined before
    // the function returns, as it uses the service and the peak by reference.
    std::this_thread::sleep_for(200ms);
    done = true;
    sampler.join();
    std::string answers;
    for (int i = 0; i < kUploads; ++i) {
        char one[48];
        std::snprintf(one, sizeof one, "%s%d after %.1f MB", i == 0 ? "" : ", ",
                      statuses[static_cast<std::size_t>(i)], sentMb[static_cast<std::size_t>(i)]);
        answers += one;
    }
    char text[512];
    std::snprintf(text, sizeof text, "answers: %s; RSS %.0f -> peak %.0f MB (+%.0f MB)",
                  answers.c_str(), before, peak.load(), peak.load() - before);
    return text;
}

// One client's tally. Each thread fills its own, and they are added up only after all threads have
// been joined.
struct Load {
    long requests = 0;
    long failed = 0;
    std::vector<double> ms;
};

/// kClients keep-alive clients, each running `step` for kLoadTime.
template <typename Step>
std::string underLoad(int port, Step step) {
    std::vector<Load> loads(kClients);
    std::vector<std::thread> clients;
    std::atomic<int> ready = 0;
    clients.reserve(kClients);
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(10);
            Load& load = loads[static_cast<std::size_t>(c)];
            // A starting gate: nobody sends until all the clients exist, and each takes its end
            // time only after passing it. Thread start-up therefore does not eat into the load
            // time, and early clients do not run against a half-loaded service.
            ++ready;
            while (ready < kClients) {
                std::this_thread::yield();
            }
            const auto end = Clock::now() + kLoadTime;
            while (Clock::now() < end) {
                const auto start = Clock::now();
                // The step gets the client's index so that it can pick its own player or counter
                // without sharing. Its whole duration is the sample, whether it succeeds or not.
                const bool ok = step(client, c);
                load.ms.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                ++load.requests;
                load.failed += ok ? 0 : 1;
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    Load all;
    for (Load& load : loads) {
        all.requests += load.requests;
        all.failed += load.failed;
        all.ms.insert(all.ms.end(), load.ms.begin(), load.ms.end());
    }
    // Failed requests count in the rate too, which divides by the nominal load time: 40,000
    // requests in 4 seconds print as 10000/s.
    char text[160];
    std::snprintf(
        text, sizeof text, "%.0f/s, p50 %.2f ms, p99 %.2f ms, %ld failed",
        static_cast<double>(all.requests) / std::chrono::duration<double>(kLoadTime).count(),
        percentile(all.ms, 50), percentile(all.ms, 99), all.failed);
    return text;
}

std::string healthReads(const Build& build) {
    Service service(build);
    return underLoad(service.port(), [](httplib::Client& client, int) {
        const auto result = client.Get("/v1/health");
        return result && result->status == 200;
    });
}

std::string leaderboardReads(const Build& build) {
    Service service(build);
    // Seeding is done by the build's own program on the folder the service already has open, so
    // each build fills its store with its own code. A failure becomes the text of the row instead
    // of a measurement.
    const leap::test::CommandResult seeded = leap::test::ChildProcess::run(
        {build.binary, "admin", "--data-dir", service.dir().path().string(), "seed", "--players",
         "10000", "--seed", "7"});
    if (seeded.exitCode != 0) {
        return "seed failed: " + seeded.err;
    }
    return underLoad(service.port(), [](httplib::Client& client, int) {
        const auto result = client.Get("/v1/leaderboard?by=score&limit=100");
        return result && result->status == 200;
    });
}

std::string profileWrites(const Build& build) {
    Service service(build);
    struct Player {
        std::string uid;
        std::string token;
    };
    // All players are signed in over one connection before the load begins, so sign-in is not part
    // of the measured time.
    std::vector<Player> players;
    httplib::Client setup("127.0.0.1", service.port());
    for (int c = 0; c < kClients; ++c) {
        char key[40];
        // Padding the number gives every client a distinct key of the same length, 32 characters,
        // which fits the buffer with its terminator.
        std::snprintf(key, sizeof key, "bench-http-device-key-%010d", c);
        const auto code =
            setup.Post("/v1/account/signin",
                       nlohmann::json{{"deviceKey", key}, {"displayName", "Bench"}}.dump(),
                       "application/json");
        const auto session =
            setup.Post("/v1/auth/exchange",
                       nlohmann::json{{"code", nlohmann::json::parse(code->body)["code"]}}.dump(),
                       "application/json");
        const auto body = nlohmann::json::parse(session->body);
        players.push_back({body["userId"], body["token"]});
    }
    // Each client index has its own counter, so the threads need no lock. Counting up before the
    // write makes each request store a new value, from 1 onwards. The lambda may hold this and the
    // players by reference because underLoad joins its threads before it returns.
    std::vector<int> coins(kClients, 0);
    return underLoad(service.port(), [&](httplib::Client& client, int c) {
        const Player& player = players[static_cast<std::size_t>(c)];
        const auto result =
            client.Put("/v1/db/users/" + player.uid + "/coins",
                       httplib::Headers{{"Authorization", "Bearer " + player.token}},
                       std::to_string(++coins[static_cast<std::size_t>(c)]), "application/json");
        return result && result->status == 200;
    });
}

/// Raises the descriptor limit as far as allowed (children inherit it).
rlim_t raiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Tries for 131,072 as both the soft and the hard limit. Raising the hard limit needs
    // privilege, so this can fail for an ordinary user.
    const rlimit wanted{1 << 17, 1 << 17};
    if (setrlimit(RLIMIT_NOFILE, &wanted) == 0) {
        return wanted.rlim_cur;
    }
    // Without that privilege the soft limit can still go up to the present hard one: a hard limit
    // of 4096 gives 4096.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

}  // namespace

int main() {
    // Comes before any service is started, because a child takes over the limits in force when it
    // is created.
    const rlim_t descriptors = raiseDescriptorLimit();
    // This process holds the client ends; each service has its own limit for the others.
    const int idleConnections =
        static_cast<int>(std::min<rlim_t>(20000, descriptors > 200 ? descriptors - 200 : 0));
    std::vector<Build> builds;
    // Goes in first, so that in each row the baseline's line stands above that of this build. It
    // gets no extra options, and without the variable only this build is measured.
    if (const char* baseline = std::getenv("LEAPLING_BASELINE_CLOUD")) {
        builds.push_back({"baseline", baseline, {}});
    }
    builds.push_back(
        {"this build", leap::test::cloudBinary(), {"--accounts-per-address", "1000000:1000000"}});
    std::printf("descriptors per process: %llu; idle connections tried: %d\n",
                static_cast<unsigned long long>(descriptors), idleConnections);
    // All rows share one signature so that they fit in one table; only the idle row uses the
    // number.
    struct Measure {
        const char* name;
        std::string (*run)(const Build&, int);
    };
    const Measure measures[] = {
        {"idle keep-alive connections", [](const Build& b, int n) { return idleKeepAlive(b, n); }},
        {"2,000 slow-header connections from one address",
         [](const Build& b, int) { return slowHeaders(b); }},
        {"six 150 MB chunked uploads", [](const Build& b, int) { return chunkedFlood(b); }},
        {"health reads, 64 clients (the HTTP layer alone)",
         [](const Build& b, int) { return healthReads(b); }},
        {"leaderboard reads, 64 clients", [](const Build& b, int) { return leaderboardReads(b); }},
        {"profile writes, 64 clients", [](const Build& b, int) { return profileWrites(b); }},
    };
    // LEAPLING_BENCH_ROWS=TEXT measures only the rows whose name holds TEXT.
    const char* only = std::getenv("LEAPLING_BENCH_ROWS");
    for (const Measure& measure : measures) {
        // A plain substring, case included: "uploads" picks one row, "64 clients" picks three.
        if (only != nullptr && std::string(measure.name).find(only) == std::string::npos) {
            continue;
        }
        std::printf("%s\n", measure.name);
        for (const Build& build : builds) {
            std::string result;
            // A build that does not start costs only its own line; the other builds and rows are
            // still measured.
            try {
                result = measure.run(build, idleConnections);
            } catch (const std::exception& failure) {
                result = std::string("failed: ") + failure.what();
            }
            std::printf("  %-10s  %s\n", build.label.c_str(), result.c_str());
            // Shows each result as soon as it is there, even when the output goes to a file or
            // pipe.
            std::fflush(stdout);
        }
    }
    return 0;
}
