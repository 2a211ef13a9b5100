#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <pqxx/pqxx>
#include <thread>

#include "cloud/store/sqlite_db.hpp"
#include "cloud_bench_service.hpp"

namespace {

using leap::bench::Backend;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 64;
constexpr auto kLoadSeconds = std::chrono::seconds(4);

// The disk's own pace: one-row commits, one after another, each durable before the next,
// in the service's SQLite setup (WAL, synchronous=FULL) on the disk of the benchmarks'
// data directories.
void BM_RawDurableCommit_SQLite(benchmark::State& state) {
    const leap::test::TempDir dir;
    leap::cloud::SqliteDb db(dir.path() / "commits.sqlite3");
    db.exec("CREATE TABLE t (k INTEGER PRIMARY KEY, v INTEGER); INSERT INTO t VALUES (1, 0)");
    for (auto _ : state) {
        leap::cloud::SqliteQuery(db, "UPDATE t SET v = v + 1 WHERE k = 1").run();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawDurableCommit_SQLite)->UseRealTime()->MinTime(2);

// The same on the throwaway PostgreSQL cluster, one connection per thread, each thread its
// own row: with 64 threads, PostgreSQL flushes many commits at once.
void BM_RawDurableCommit_PostgreSQL(benchmark::State& state) {
    static const std::string url = [] {
        std::string database = leap::bench::freshPostgresDatabase();
        pqxx::connection setup(database);
        pqxx::nontransaction(setup).exec(
            "CREATE TABLE t (k INTEGER PRIMARY KEY, v BIGINT);"
            " INSERT INTO t SELECT k, 0 FROM generate_series(0, 255) AS k");
        return database;
    }();
    pqxx::connection connection(url);
    connection.prepare("bump", "UPDATE t SET v = v + 1 WHERE k = $1");
    pqxx::nontransaction commits(connection);
    for (auto _ : state) {
        commits.exec_prepared("bump", state.thread_index());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawDurableCommit_PostgreSQL)->UseRealTime()->MinTime(2)->Threads(1)->Threads(64);

// 64 signed-in players write their coins (or their best distance) as fast as the service
// answers, each on its own keep-alive connection, for a few seconds; every answer comes
// after the write is durable. The distances climb by one a write, all players in step: the
// rank counts of equal values are shared, which is what the leaderboard must bear.
void BM_ProfileWrites(benchmark::State& state, Backend backend, const char* field) {
    for (auto _ : state) {
        leap::bench::BenchService service(backend);
        service.serve();
        std::vector<leap::bench::BenchPlayer> players;
        {
            auto client = leap::bench::connect(service.port());
            for (int i = 0; i < kClients; ++i) {
                players.push_back(
                    leap::bench::signIn(*client, "bench-device-key-000000000" + std::to_string(i),
                                        "Player-" + std::to_string(1000 + i)));
            }
        }
        std::vector<std::vector<double>> latencies(kClients);
        std::atomic<int> failures = 0;
        const auto start = Clock::now();
        const auto deadline = start + kLoadSeconds;
        std::vector<std::thread> clients;
        clients.reserve(kClients);
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                auto client = leap::bench::connect(service.port());
                const auto& player = players[static_cast<std::size_t>(i)];
                const std::string path = "/v1/db/users/" + player.uid + "/" + field;
                const httplib::Headers headers = leap::bench::bearer(player);
                for (int coins = 0; Clock::now() < deadline; ++coins) {
                    const auto sent = Clock::now();
                    const auto result = client->Put(path.c_str(), headers, std::to_string(coins),
                                                    "application/json");
                    if (!result || result->status != 200) {
                        ++failures;
                        continue;
                    }
                    latencies[static_cast<std::size_t>(i)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (const auto& samples : latencies) {
            all.insert(all.end(), samples.begin(), samples.end());
        }
        state.counters["writes_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = leap::bench::percentile(all, 50);
        state.counters["p99_ms"] = leap::bench::percentile(all, 99);
        state.counters["failed"] = failures.load();
    }
}
BENCHMARK_CAPTURE(BM_ProfileWrites, SQLite, Backend::SQLITE, "coins")->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BM_ProfileWrites, PostgreSQL, Backend::POSTGRESQL, "coins")
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ProfileWrites, SQLite_score, Backend::SQLITE, "score")
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ProfileWrites, PostgreSQL_score, Backend::POSTGRESQL, "score")
    ->Iterations(1)
    ->UseRealTime();

// A whole sign-in, as the game makes it at start: the code for a new device key, then the
// session.
void BM_SignInRoundTrip(benchmark::State& state, Backend backend) {
    leap::bench::BenchService service(backend);
    service.serve();
    auto client = leap::bench::connect(service.port());
    int device = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(leap::bench::signIn(
            *client, "bench-sign-in-device-000000" + std::to_string(++device), "Player-4821"));
    }
}
BENCHMARK_CAPTURE(BM_SignInRoundTrip, SQLite, Backend::SQLITE)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignInRoundTrip, PostgreSQL, Backend::POSTGRESQL)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
