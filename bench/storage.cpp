#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/storage/sqlite_store.hpp"
#include "support/temp_dir.hpp"

namespace {

// What the frame thread pays for a write: the store commits it on its own thread.
void BM_StoreWriteOnFrameThread(benchmark::State& state) {
    const leap::test::TempDir dir;
    leap::SqliteStore store(dir.path());
    std::int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.setInt("JumpsDoneToday", ++value));
    }
    store.waitForDurability();
}
BENCHMARK(BM_StoreWriteOnFrameThread);

// The same write made with SQLite directly, as the store did before it had its writer
// thread: one committed transaction per write, synced to disk before it returns (WAL,
// synchronous = FULL), on the calling thread.
void BM_RawSqliteWriteOnFrameThread(benchmark::State& state) {
    const leap::test::TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() / "raw.sqlite3").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
                 " text_value TEXT) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)", -1,
        &upsert, nullptr);
    std::int32_t value = 0;
    for (auto _ : state) {
        sqlite3_bind_text(upsert, 1, "JumpsDoneToday", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++value);
        benchmark::DoNotOptimize(sqlite3_step(upsert));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteWriteOnFrameThread);

// A write the caller waits for until it is on disk (a purchase grant, quitting).
void BM_StoreDurableWrite(benchmark::State& state) {
    const leap::test::TempDir dir;
    leap::SqliteStore store(dir.path());
    std::int32_t value = 0;
    for (auto _ : state) {
        store.setInt("Coins", ++value);
        benchmark::DoNotOptimize(store.waitForDurability());
    }
}
BENCHMARK(BM_StoreDurableWrite);

// Opening the store the first time, as a window start on a new install does.
void BM_StoreCreateFresh(benchmark::State& state) {
    const leap::test::TempDir dir;
    int round = 0;
    for (auto _ : state) {
        const leap::SqliteStore store(dir.path() / std::to_string(++round));
        benchmark::DoNotOptimize(store.isPersistent());
    }
}
BENCHMARK(BM_StoreCreateFresh)->Unit(benchmark::kMillisecond);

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
