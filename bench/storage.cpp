#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/storage/sqlite_store.hpp"
#include "support/temp_dir.hpp"

namespace {

// One durable write: a committed transaction synced to disk.
void BM_StoreDurableWriteInt(benchmark::State& state) {
    const leap::test::TempDir dir;
    leap::SqliteStore store(dir.path());
    std::int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.setInt("Coins", ++value));
    }
}
BENCHMARK(BM_StoreDurableWriteInt);

void BM_StoreDurableWriteText(benchmark::State& state) {
    const leap::test::TempDir dir;
    leap::SqliteStore store(dir.path());
    std::uint64_t ticks = 638'400'000'000'000'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.setText("DailyMissionStartTime", std::to_string(++ticks)));
    }
}
BENCHMARK(BM_StoreDurableWriteText);

// Reads among a realistic number of keys (a full save holds about a hundred).
void BM_StoreReadInt(benchmark::State& state) {
    const leap::test::TempDir dir;
    leap::SqliteStore store(dir.path());
    for (int i = 0; i < 100; ++i) {
        store.setInt("AdsWatched" + std::to_string(i), i);
    }
    store.setInt("Coins", 1500);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt("Coins", 0));
    }
}
BENCHMARK(BM_StoreReadInt);

void BM_StoreReadText(benchmark::State& state) {
    const leap::test::TempDir dir;
    leap::SqliteStore store(dir.path());
    store.setText("Game Music", "true");
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getText("Game Music", "true"));
    }
}
BENCHMARK(BM_StoreReadText);

}  // namespace
