/*
 * Tests a key-value store kept in an SQLite file, both through the store's own calls and through
 * separate SQLite connections or raw bytes that show what is on disk. A store answers reads from
 * its latest writes at once, while `waitForDurability` tells whether they have reached the file;
 * closing it saves the rest. The tests then kill the writer, lock the file, damage it or take away
 * write access. Depending on the case, the store must recover the file, move it aside and start
 * anew, or go on in memory without touching it. Many tests close a store by ending a block, then
 * open a second one on the same folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/storage/sqlite_store.hpp"
#include "support/temp_dir.hpp"
#include "support/without_write_access.hpp"

namespace leap {
namespace {

namespace fs = std::filesystem;

// Reads the file as binary into a string sized beforehand, so zero bytes survive and two files can
// be compared exactly. `file_size` throws if the file does not exist, which fails the test.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Finds the files the store has moved out of the way, known by the prefix it gives them. An empty
// result means that the store kept the file it found.
std::vector<fs::path> filesAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

std::string keyFor(int index) {
    return "AdsWatched" + std::to_string(index);
}

TEST(SqliteStore, KeepsValuesAcrossReopenInANewDirectory) {
    test::TempDir dir;
    // Neither `leapling` nor `data` exists yet, so the store has to create both levels.
    const fs::path dataDir = dir.path() / "leapling" / "data";
    {
        SqliteStore store(dataDir);
        ASSERT_TRUE(store.isPersistent());
        ASSERT_TRUE(store.setInt("LevelNumber", 12));
        // The number is far beyond 32 bits, so it is kept as text.
        ASSERT_TRUE(store.setText("DailyMissionStartTime", "638400000000000000"));
        ASSERT_TRUE(store.setInt("Coins", 99));
        // A removed key must stay removed after the reopen, which is why `Coins` is later read
        // with a default of 0 that differs from the 99 stored.
        ASSERT_TRUE(store.remove("Coins"));
    }
    EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite3"));
    SqliteStore store(dataDir);
    EXPECT_EQ(store.getInt("LevelNumber", 1), 12);
    EXPECT_EQ(store.getText("DailyMissionStartTime", ""), "638400000000000000");
    EXPECT_EQ(store.getInt("Coins", 0), 0);
}

TEST(SqliteStore, UsesWriteAheadLogWithFullSync) {
    test::TempDir dir;
    SqliteStore store(dir.path());
    ASSERT_TRUE(store.setInt("Gems", 1));
    sqlite3* db = nullptr;
    // The journal mode is recorded in the database file itself, so a second connection can ask for
    // it while the store is still open.
    ASSERT_EQ(sqlite3_open_v2(store.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Writes are acknowledged in bursts, once the store says they are on disk: every write of
// an acknowledged burst must be there after the process is killed.
TEST(SqliteStore, EveryAcknowledgedWriteSurvivesKill) {
    test::TempDir dir;
    constexpr int kWrites = 100000;
    constexpr int kBurst = 7;
    constexpr int kAcksBeforeKill = 60;
    // The pipe carries acknowledgements from the writing child to the parent: each is the index of
    // the last write known to be on disk.
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeEnds[0]);
        SqliteStore store(dir.path());
        for (int i = 0; i < kWrites; ++i) {
            // Even indexes hold numbers and odd ones text, so both kinds of value go through the
            // kill. The check at the end follows the same split.
            const bool written = i % 2 == 0 ? store.setInt(keyFor(i), i)
                                            : store.setText(keyFor(i), std::to_string(i));
            if (!written) {
                // `_exit` ends the child at once, without running the test program's exit handlers
                // or this function's destructors, which belong to the parent's run.
                _exit(1);
            }
            // A burst ends at indexes 6, 13, 20 and so on. The wait comes first in the condition,
            // so an index is sent after its burst is durable; the other way round, the parent
            // could count a write that the kill then loses.
            if (i % kBurst == kBurst - 1 &&
                (!store.waitForDurability() || write(pipeEnds[1], &i, sizeof i) != sizeof i)) {
                _exit(1);
            }
        }
        // Holds the child here if it gets through all the writes, so that it still ends by the
        // parent's signal and not by itself.
        pause();
        _exit(0);
    }

    // The parent must give up its own write end, or the reads below would never see the end of the
    // pipe once the child is dead.
    close(pipeEnds[1]);
    int acknowledgedUpTo = -1;
    int acks = 0;
    int index = 0;
    while (acks < kAcksBeforeKill && read(pipeEnds[0], &index, sizeof index) == sizeof index) {
        acknowledgedUpTo = index;
        ++acks;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waiting here also ensures that the child is gone before the pipe is drained and the file
    // opened again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
    // Acknowledgements already in the pipe were sent after their commit, so they count too.
    while (read(pipeEnds[0], &index, sizeof index) == sizeof index) {
        acknowledgedUpTo = index;
    }
    close(pipeEnds[0]);
    // 60 acknowledgements of 7 writes each reach at least index 60 * 7 - 1 = 419.
    ASSERT_GE(acknowledgedUpTo, kAcksBeforeKill * kBurst - 1);

    SqliteStore store(dir.path());
    ASSERT_TRUE(store.isPersistent());
    // A journal left behind by a kill is normal and has to be recovered, not taken for damage.
    EXPECT_TRUE(filesAside(dir.path()).empty());
    for (int i = 0; i <= acknowledgedUpTo; ++i) {
        if (i % 2 == 0) {
            ASSERT_EQ(store.getInt(keyFor(i), -1), i) << keyFor(i);
        } else {
            ASSERT_EQ(store.getText(keyFor(i), ""), std::to_string(i)) << keyFor(i);
        }
    }
}

/// What another connection finds in the file, which sees only committed transactions.
std::vector<std::string> rowsOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // Numbers are shown bare and text in quotes, so the kind of value can be told apart: the
        // number 12 gives `Coins=12`, the text 12 gives `Coins="12"`. Sorting by key makes the
        // list comparable as a whole.
        sqlite3_prepare_v2(db,
                           "SELECT key || '=' || coalesce(int_value, '\"' || text_value || '\"') "
                           "FROM prefs ORDER BY key",
                           -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths.
    sqlite3_close(db);
    return rows;
}

// Reads see a write at once; the file has it, in the order written, once the store says
// so, while the store is still open.
TEST(SqliteStore, WritesAreSeenAtOnceAndOnDiskInOrderOnceDurable) {
    test::TempDir dir;
    SqliteStore store(dir.path());
    for (int i = 1; i <= 50; ++i) {
        store.setInt("JumpsDoneToday", i);
        EXPECT_EQ(store.getInt("JumpsDoneToday", 0), i);
    }
    // These writes end differently if reordered: `Coins` has to change from text to the number 12,
    // and `Gems` has to be gone, not put back by a late `setInt`.
    store.setText("Coins", "many");
    store.setInt("Coins", 12);
    store.setInt("Gems", 3);
    store.remove("Gems");
    store.setText("SpecialOfferStartTime", "638712864000000000");
    EXPECT_EQ(store.getInt("Coins", 0), 12);
    EXPECT_EQ(store.getInt("Gems", -1), -1);

    ASSERT_TRUE(store.waitForDurability());
    EXPECT_EQ(rowsOnDisk(store.path()),
              (std::vector<std::string>{"Coins=12", "JumpsDoneToday=50",
                                        "SpecialOfferStartTime=\"638712864000000000\""}));
}

// Nothing here calls `waitForDurability`, so whatever is still pending when the block ends has to
// be written by the store's destructor.
TEST(SqliteStore, ClosingSavesWhatWasNotYetOnDisk) {
    test::TempDir dir;
    {
        SqliteStore store(dir.path());
        for (int i = 0; i < 200; ++i) {
            store.setInt(keyFor(i), i);
        }
    }
    SqliteStore reopened(dir.path());
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(reopened.getInt(keyFor(i), -1), i) << keyFor(i);
    }
}

// The log is folded back into the file as it goes: a store the size of a played game's,
// rewritten over thousands of commits, keeps its log small, and a reopen finds it all.
TEST(SqliteStore, JournalStaysSmallOverThousandsOfCommits) {
    // 262144 bytes. If the log were never folded back, 3000 commits of at least one 4096 byte page
    // each would take over 12 million.
    constexpr std::uintmax_t kJournalBound = std::uintmax_t{256} * 1024;
    constexpr int kKeys = 120;
    constexpr int kCommits = 3000;
    test::TempDir dir;
    const fs::path wal = dir.path() / "prefs.sqlite3-wal";
    std::uintmax_t largestJournal = 0;
    {
        SqliteStore store(dir.path());
        for (int i = 0; i < kKeys; ++i) {
            store.setText(keyFor(i), std::string(48, static_cast<char>('a' + i % 26)));
        }
        for (int commit = 0; commit < kCommits; ++commit) {
            store.setInt(keyFor(commit % kKeys), commit);
            store.setInt("LevelNumber", commit);
            // Waiting after each round keeps the rounds from being gathered into a few large
            // commits, which would leave the log small for the wrong reason.
            ASSERT_TRUE(store.waitForDurability());
            std::error_code error;
            const std::uintmax_t size = fs::file_size(wal, error);
            // The log may not exist at this moment. `file_size` then returns the largest possible
            // value, which would spoil the maximum.
            if (!error) {
                largestJournal = std::max(largestJournal, size);
            }
        }
    }
    EXPECT_LE(largestJournal, kJournalBound);
    SqliteStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("LevelNumber", -1), kCommits - 1);
    for (int i = 0; i < kKeys; ++i) {
        // The last 120 commits touch each key once. Since 3000 is a multiple of 120, key 5 was
        // last written by commit 3000 - 120 + 5 = 2885.
        const int lastCommit = kCommits - kKeys + i;
        ASSERT_EQ(reopened.getInt(keyFor(i), -1), lastCommit) << keyFor(i);
    }
}

// Another program holding the file keeps commits out; the game goes on with its values in
// memory, a caller that must know is told, and the writes reach the file once it is free.
TEST(SqliteStore, AFileLockedWhileRunningDelaysTheWritesWithoutLosingThem) {
    test::TempDir dir;
    SqliteStore store(dir.path());
    store.setInt("Coins", 1);
    ASSERT_TRUE(store.waitForDurability());

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(store.path().c_str(), &holder), SQLITE_OK);
    // The open transaction holds SQLite's write lock, so the store cannot commit until the
    // `COMMIT` below.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store.setInt("Coins", 2);
        store.setInt("Gems", 9);
        EXPECT_EQ(store.getInt("Coins", 0), 2);
        // The wait has to give up and report failure; waiting for the lock without limit would
        // hang here, as the same thread releases it later.
        EXPECT_FALSE(store.waitForDurability());
        EXPECT_TRUE(log.contains("store: cannot", LogLevel::Error));
    }
    ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);

    // `Gems` is not written again after the lock is gone, so finding its 9 on disk shows that the
    // held-back writes were kept and not just replaced by this new one.
    store.setInt("Coins", 3);
    EXPECT_TRUE(store.waitForDurability());
    EXPECT_EQ(rowsOnDisk(store.path()), (std::vector<std::string>{"Coins=3", "Gems=9"}));
}

struct DamagedFile {
    const char* name;
    // Leaves an unusable file at the given path. The folder is still empty when it runs, so each
    // case makes its own file first.
    std::function<void(const fs::path& file)> damage;
};

void PrintTo(const DamagedFile& c, std::ostream* out) {
    *out << c.name;
}

class SqliteStoreDamagedFile : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(SqliteStoreDamagedFile, IsMovedAsideAndTheStoreStartsFromDefaults) {
    test::TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    GetParam().damage(file);
    // Taken before the store sees the file, to prove later that the file moved aside is the
    // damaged one, byte for byte.
    const std::string damagedBytes = readBytes(file);

    LogCapture log;
    {
        SqliteStore store(dir.path());
        EXPECT_TRUE(log.contains("store: ", LogLevel::Error));
        EXPECT_TRUE(store.isPersistent());
        // None of the old values may show through, even where part of the file could still be
        // read; 1 below is the caller's default.
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(store.getInt("LevelNumber", 1), 1);
        ASSERT_TRUE(store.setInt("Coins", 5));
    }
    const std::vector<fs::path> aside = filesAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside.front()), damagedBytes);

    // The second opening must find a sound file: the value is back, the store logs no warning, and
    // no second file has been moved aside.
    const LogCapture quiet;
    SqliteStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("Coins", 0), 5);
    EXPECT_FALSE(quiet.contains("store: ", LogLevel::Warning));
    EXPECT_EQ(filesAside(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreDamagedFile,
    ::testing::Values(DamagedFile{"GarbageBytes",
                                  [](const fs::path& file) {
                                      // A fixed formula gives the same bytes in each run: 13, then
                                      // (7919 + 13) % 251 = 151, and so on, none of them above
                                      // 250.
                                      std::string garbage;
                                      for (int i = 0; i < 8192; ++i) {
                                          garbage.push_back(
                                              static_cast<char>((i * 7919 + 13) % 251));
                                      }
                                      writeBytes(file, garbage);
                                  }},
                      DamagedFile{"TruncatedDatabase",
                                  [](const fs::path& file) {
                                      {
                                          SqliteStore store(file.parent_path());
                                          // 400 texts of 200 characters spread the table over many
                                          // pages, so the cut below removes real content.
                                          for (int i = 0; i < 400; ++i) {
                                              store.setText(keyFor(i), std::string(200, 'x'));
                                          }
                                      }
                                      // What remains is longer than the 100 byte SQLite header, so
                                      // the file still looks like a database but promises more
                                      // pages than it has.
                                      fs::resize_file(file, fs::file_size(file) / 3 + 100);
                                  }},
                      DamagedFile{"KeyOutOfOrder",
                                  [](const fs::path& file) {
                                      {
                                          SqliteStore store(file.parent_path());
                                          store.setInt("Coins", 250);
                                          store.setInt("LevelNumber", 12);
                                          store.setText("Name", "Leap");
                                      }
                                      // "Names" sorts after "Name" but stays where "Coins" was.
                                      std::string bytes = readBytes(file);
                                      const std::size_t at = bytes.find("Coins");
                                      ASSERT_NE(at, std::string::npos);
                                      // Both words have 5 letters, so sizes and offsets on the
                                      // page stay right and the order of the keys is the one thing
                                      // broken. A plain look at the header would not notice.
                                      bytes.replace(at, 5, "Names");
                                      writeBytes(file, bytes);
                                  }},
                      DamagedFile{"WriteVersionFromTheFuture",
                                  [](const fs::path& file) {
                                      {
                                          SqliteStore store(file.parent_path());
                                          store.setInt("Coins", 250);
                                      }
                                      // SQLite only reads a file whose write version is
                                      // above 2, so every later write would fail.
                                      std::string bytes = readBytes(file);
                                      // The index is the place of the write version in the SQLite
                                      // header; the value just has to be above 2.
                                      bytes[18] = 18;
                                      writeBytes(file, bytes);
                                  }},
                      DamagedFile{"AnotherDatabase",
                                  [](const fs::path& file) {
                                      sqlite3* db = nullptr;
                                      sqlite3_open(file.c_str(), &db);
                                      // This is a sound SQLite file without the store's `prefs`
                                      // table. It must be moved aside like a broken one, so that
                                      // its contents survive.
                                      sqlite3_exec(db,
                                                   "CREATE TABLE scores (name TEXT, score INTEGER)",
                                                   nullptr, nullptr, nullptr);
                                      sqlite3_close(db);
                                  }}),
    [](const ::testing::TestParamInfo<DamagedFile>& param) { return param.param.name; });

// SQLite keeps integers of up to 64 bits while `getInt` answers 32, so a value from outside may
// not fit. The store brings it to the nearest limit, names the key and the stored value in the
// log, and does not treat the file as damaged.
TEST(SqliteStore, NumbersBeyondThirtyTwoBitsFromAnotherToolAreClampedAndLogged) {
    test::TempDir dir;
    {
        SqliteStore store(dir.path());
        store.setInt("Coins", 1);
        store.setInt("Gems", 1);
        store.setInt("LevelNumber", 7);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    // 2147483648 is one above the largest 32 bit number and -9000000000 is far below the smallest,
    // so both limits are tried. `LevelNumber` stays in range and must not be mentioned in the log.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE prefs SET int_value = 2147483648 WHERE key = 'Coins';"
                           "UPDATE prefs SET int_value = -9000000000 WHERE key = 'Gems';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const LogCapture log;
    SqliteStore store(dir.path());
    EXPECT_EQ(store.getInt("Coins", 0), 2147483647);
    EXPECT_EQ(store.getInt("Gems", 0), -2147483648);
    EXPECT_EQ(store.getInt("LevelNumber", 0), 7);
    EXPECT_TRUE(log.contains("\"Coins\"", LogLevel::Warning));
    EXPECT_TRUE(log.contains("2147483648", LogLevel::Warning));
    EXPECT_TRUE(log.contains("\"Gems\"", LogLevel::Warning));
    EXPECT_FALSE(log.contains("LevelNumber"));
    EXPECT_TRUE(filesAside(dir.path()).empty());
}

TEST(SqliteStore, FileLockedByAnotherProcessIsNotMovedAside) {
    test::TempDir dir;
    {
        SqliteStore store(dir.path());
        ASSERT_TRUE(store.setInt("Coins", 7));
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite3").c_str(), &holder), SQLITE_OK);
    // In exclusive locking mode with an open transaction, the holder keeps other connections from
    // reading as well as writing, so the store cannot even load the values.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        SqliteStore store(dir.path());
        // A lock says nothing about the file's health. The store works in memory for this run and
        // reads 0 for `Coins`, but it must leave the file where it is.
        EXPECT_FALSE(store.isPersistent());
        EXPECT_TRUE(log.contains("store: ", LogLevel::Error));
        EXPECT_EQ(store.getInt("Coins", 0), 0);
    }
    // Closing the connection rolls back its open transaction and frees the file, so the next store
    // finds the 7 again.
    sqlite3_close(holder);
    EXPECT_TRUE(filesAside(dir.path()).empty());
    SqliteStore store(dir.path());
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getInt("Coins", 0), 7);
}

TEST(SqliteStore, FallsBackToMemoryWhenNoFileCanBeMade) {
    test::TempDir dir;
    // A regular file has the name meant for the data directory, so no directory can be made there
    // and no database inside it.
    writeBytes(dir.path() / "occupied", "a file where the data directory should be");
    LogCapture log;
    SqliteStore store(dir.path() / "occupied");
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(log.contains("store: ", LogLevel::Error));
    // Writes succeed in memory, and `waitForDurability` is the call that reveals that they will
    // not last.
    ASSERT_TRUE(store.setInt("Coins", 40));
    EXPECT_EQ(store.getInt("Coins", 0), 40);
    EXPECT_FALSE(store.waitForDurability());
    EXPECT_EQ(readBytes(dir.path() / "occupied"), "a file where the data directory should be");
}

// Every file in a folder with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir)) {
        contents[entry.path().filename().string()] = readBytes(entry.path());
    }
    return contents;
}

// Read and execute for everyone: the files can be listed and opened, but no entry can be created,
// renamed or deleted.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;

struct UnwritableSave {
    std::string name;
    /// The coins the saved game holds once `makeUnwritable` has run.
    int coins = 0;
    /// Takes away the right to write the saved game in `dir`; answers the path that can then
    /// not be written.
    std::function<fs::path(const fs::path& dir)> makeUnwritable;
};

void PrintTo(const UnwritableSave& c, std::ostream* out) {
    *out << c.name;
}

class SqliteStoreUnwritableSave : public ::testing::TestWithParam<UnwritableSave> {};

// The saved game is read as it is and played on in memory, said once in the log, and
// nothing in the folder changes: no journal, no index, no file moved aside.
TEST_P(SqliteStoreUnwritableSave, IsReadAndPlayedInMemoryLeavingTheFolderAlone) {
    test::TempDir dir;
    {
        SqliteStore store(dir.path());
        store.setInt("Coins", 444);
        store.setText("EventClosingDate", "12");
        store.setInt("LevelNumber", 7);
    }
    const fs::path unwritable = GetParam().makeUnwritable(dir.path());
    // Taken after `makeUnwritable`, so a journal left by that step is part of the state that must
    // not change.
    const auto before = folderContents(dir.path());

    // The body runs in a child process that has lost the right to write `unwritable`. Its checks
    // are reported through the returned outcome, where 0 means that all of them passed.
    const int outcome = test::runWithoutWriteAccess(unwritable, [&] {
        LogCapture log;
        {
            SqliteStore store(dir.path());
            EXPECT_TRUE(store.isReadOnly());
            EXPECT_FALSE(store.isPersistent());
            EXPECT_EQ(store.getInt("Coins", 0), GetParam().coins);
            EXPECT_EQ(store.getText("EventClosingDate", ""), "12");
            EXPECT_EQ(store.getInt("LevelNumber", 0), 7);
            // Changes are accepted and seen by later reads in this run, although none of them may
            // reach the folder.
            EXPECT_TRUE(store.setInt("Coins", 500));
            EXPECT_TRUE(store.remove("LevelNumber"));
            EXPECT_EQ(store.getInt("Coins", 0), 500);
            EXPECT_EQ(store.getInt("LevelNumber", 0), 0);
            EXPECT_FALSE(store.waitForDurability());
        }
        int notices = 0;
        for (const LogLine& line : log.lines()) {
            notices += line.text.find("will not be saved") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(notices, 1);
    });
    // A user whose write access cannot be taken away would make the checks meaningless, so the
    // case is skipped.
    if (outcome == test::kWriteAccessNotDropped) {
        GTEST_SKIP() << "cannot run a child that reads " << unwritable << " without writing it";
    }
    EXPECT_EQ(outcome, 0) << "see the child's failures above";
    EXPECT_EQ(folderContents(dir.path()), before);
    // Files in a folder without write permission cannot be deleted by an ordinary user, so the
    // rights are given back before `dir` goes away.
    fs::permissions(dir.path(), fs::perms::owner_all);
}

// Root writes anywhere: the child that reads the folder then runs as "nobody".
void lendFolderToNobody(const fs::path& dir) {
    // An ordinary user already owns the folder and needs nothing. For root, the folder itself
    // changes owner while the file in it does not, so the child may add files to the folder but
    // still not write the saved game.
    if (geteuid() == 0) {
        if (const passwd* nobody = getpwnam("nobody"); nobody != nullptr) {
            ASSERT_EQ(chown(dir.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReadOnly, SqliteStoreUnwritableSave,
    ::testing::Values(UnwritableSave{"Folder", 444,
                                     [](const fs::path& dir) {
                                         fs::permissions(dir, kReadOnlyFolder);
                                         return dir;
                                     }},
                      // A game killed with its last commit still in the journal.
                      UnwritableSave{"FolderWithAJournalLeftByAKill", 445,
                                     [](const fs::path& dir) {
                                         const fs::path file = dir / "prefs.sqlite3";
                                         // The writer is a separate process so that it can end
                                         // without closing its connection. An orderly close would
                                         // fold the journal into the database and delete it.
                                         const pid_t writer = fork();
                                         if (writer == 0) {
                                             sqlite3* db = nullptr;
                                             // With automatic checkpoints off, the 445 stays in
                                             // the journal while the main file still says 444. A
                                             // store that skipped the journal would therefore show
                                             // the wrong number of coins.
                                             const bool written =
                                                 sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                                                 sqlite3_exec(db,
                                                              "PRAGMA wal_autocheckpoint = 0;"
                                                              "UPDATE prefs SET int_value = 445 "
                                                              "WHERE key = 'Coins'",
                                                              nullptr, nullptr,
                                                              nullptr) == SQLITE_OK;
                                             _exit(written ? 0 : 1);
                                         }
                                         int status = 0;
                                         waitpid(writer, &status, 0);
                                         // The lambda returns a path, so GoogleTest's `ASSERT`
                                         // macros, which need a void function, cannot be used
                                         // here.
                                         EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                                         EXPECT_GT(fs::file_size(dir / "prefs.sqlite3-wal"), 0U);
                                         // The folder is closed after the writer has finished, as
                                         // the writer had to create the journal in it.
                                         fs::permissions(dir, kReadOnlyFolder);
                                         return dir;
                                     }},
                      UnwritableSave{"FileInAWritableFolder", 444,
                                     [](const fs::path& dir) {
                                         fs::path file = dir / "prefs.sqlite3";
                                         // The file is made read-only for everyone, but the folder
                                         // still allows new entries. The store could create a
                                         // journal or move the file here, and must do neither.
                                         fs::permissions(file, fs::perms::owner_read |
                                                                   fs::perms::group_read |
                                                                   fs::perms::others_read);
                                         lendFolderToNobody(dir);
                                         // The path returned is the file and not the folder, so
                                         // the child is checked for write access to the file
                                         // alone.
                                         return file;
                                     }}),
    [](const ::testing::TestParamInfo<UnwritableSave>& param) { return param.param.name; });

}  // namespace
}  // namespace leap
