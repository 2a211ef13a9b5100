#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "allocation_counter.hpp"
#include "bench_session.hpp"
#include "core/services.hpp"
#include "online/firebase_manager.hpp"

namespace leap {
namespace {

/// A loopback port that queues connections and never answers, so every request sent to it
/// stays in flight for the whole benchmark.
class SilentService final {
public:
    SilentService() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 64) != 0) {
            std::perror("no loopback port to listen on");
            std::abort();
        }
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentService() { ::close(socket_); }
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;

    const std::string& address() const { return address_; }

private:
    int socket_ = -1;
    std::string address_;
};

/// Frames of the main menu after the splash: the menus' frame with nothing else going on.
constexpr int kToTheMainMenu = 1800;

void measureFrames(benchmark::State& state, bench::BenchSession& game) {
    const bench::AllocationCounter allocations;
    for (auto _ : state) {
        game.step();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.count()) /
                                                        static_cast<double>(state.iterations()));
}

// The main menu of a game with no cloud service: no request, nothing polled.
void BM_MenuFrameWithoutRequests(benchmark::State& state) {
    AppOptions options;
    options.seed = 7;
    bench::BenchSession game(options);
    game.steps(kToTheMainMenu);
    measureFrames(state, game);
}
BENCHMARK(BM_MenuFrameWithoutRequests)->Iterations(3000);

// The same menu while the cloud manager's routines poll `state.range(0)` requests that
// never come back (the sign-in, the event record and the reads started here).
void BM_MenuFrameWithRequestsInFlight(benchmark::State& state) {
    const SilentService service;
    AppOptions options;
    options.seed = 7;
    options.cloud = AppOptions::Cloud::Address;
    options.cloudAddress = service.address();
    bench::BenchSession game(options);
    game.steps(kToTheMainMenu);
    // The sign-in and the event record of the manager's start are in flight already.
    for (std::int64_t started = 2; started < state.range(0); ++started) {
        FirebaseManager::Instance().GetEventClosingDate();
    }
    game.steps(2);
    measureFrames(state, game);
}
BENCHMARK(BM_MenuFrameWithRequestsInFlight)->Arg(20)->Iterations(3000);

}  // namespace
}  // namespace leap
