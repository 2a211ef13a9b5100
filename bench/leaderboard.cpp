/*
 * Measures how long the cloud service takes to answer a leaderboard request, for each store
 * backend and each of two rankings. The first benchmark on a backend seeds its store, starts the
 * service and signs in the callers; a static map keeps the result, so later benchmarks on that
 * backend reuse it. Each run then sends its requests one after another through one client, taking
 * the callers in turn, and reports percentiles of the server's own times.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "cloud_bench_service.hpp"

namespace {

using leap::bench::Backend;

constexpr int kSeededPlayers = 1'000'000;
constexpr int kCallers = 200;
// The event benchmarks spell this id out in "EventScoreData/1/score", so a change here needs the
// same change there.
constexpr int kEventId = 1;

/// A service whose store holds a million seeded players with a best distance and an event
/// score, and signed-in callers spread over the board (most far below the top 100).
struct SeededBoard {
    std::unique_ptr<leap::bench::BenchService> service;
    std::vector<leap::bench::BenchPlayer> callers;
    // Covers the seed command alone, not the callers' sign-ins and score writes.
    double seedSeconds = 0;
};

SeededBoard& seededBoard(Backend backend) {
    static std::map<Backend, SeededBoard> boards;
    // The first use of a backend creates an entry whose null service marks it as not built yet.
    // References into the map stay valid when another backend is added.
    SeededBoard& board = boards[backend];
    if (board.service) {
        return board;
    }
    board.service = std::make_unique<leap::bench::BenchService>(backend);
    const auto start = std::chrono::steady_clock::now();
    board.service->admin({"seed", "--create", "--players", std::to_string(kSeededPlayers),
                          "--event", std::to_string(kEventId)});
    board.seedSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    board.service->serve();
    auto client = leap::bench::connect(board.service->port());
    std::mt19937 random(5);
    // The mean is 400, so about half of the draws fall below 277 (400 × ln 2). The fixed seed
    // makes a rerun draw the same scores.
    std::exponential_distribution<double> distance(1.0 / 400.0);
    for (int i = 0; i < kCallers; ++i) {
        const auto player = leap::bench::signIn(
            *client, "bench-leaderboard-device-0000" + std::to_string(i), "Caller");
        const std::string profile = "/v1/db/users/" + player.uid;
        for (const std::string& path :
             {profile + "/score",
              profile + "/EventScoreData/" + std::to_string(kEventId) + "/score"}) {
            client->Put(path.c_str(), leap::bench::bearer(player),
                        std::to_string(static_cast<int>(distance(random))), "application/json");
        }
        board.callers.push_back(player);
    }
    return board;
}

// The top 100 of a board and the caller's own rank, for callers all over a board of a
// million players. Reports the server's own time (Server-Timing) and the answer's size;
// the benchmark's time is the whole round trip on loopback.
void BM_LeaderboardTop100(benchmark::State& state, Backend backend, const char* by) {
    SeededBoard& board = seededBoard(backend);
    auto client = leap::bench::connect(board.service->port());
    const std::string query = std::string("/v1/leaderboard?limit=100&by=") + by;
    std::vector<double> serverMs;
    std::size_t bytes = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        // Wraps around the callers: 2000 iterations over 200 callers give each one ten requests.
        const auto& caller = board.callers[next++ % board.callers.size()];
        const auto result = client->Get(query.c_str(), leap::bench::bearer(caller));
        if (!result || result->status != 200) {
            state.SkipWithError("leaderboard request failed");
            return;
        }
        serverMs.push_back(leap::bench::serverMilliseconds(*result));
        bytes = result->body.size();
    }
    state.counters["server_p50_ms"] = leap::bench::percentile(serverMs, 50);
    state.counters["server_p99_ms"] = leap::bench::percentile(serverMs, 99);
    state.counters["answer_bytes"] = static_cast<double>(bytes);
    state.counters["seed_s"] = board.seedSeconds;
}
// Wall-clock time, because this thread mostly waits for the server and its CPU time would leave
// that wait out.
BENCHMARK_CAPTURE(BM_LeaderboardTop100, SQLite_score, Backend::SQLITE, "score")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(BM_LeaderboardTop100, SQLite_event, Backend::SQLITE, "EventScoreData/1/score")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(BM_LeaderboardTop100, PostgreSQL_score, Backend::POSTGRESQL, "score")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(BM_LeaderboardTop100, PostgreSQL_event, Backend::POSTGRESQL,
                  "EventScoreData/1/score")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);

}  // namespace
