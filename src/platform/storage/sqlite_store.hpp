#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/storage/key_value_store.hpp"
#include "platform/storage/memory_store.hpp"
#include "platform/storage/sqlite_file.hpp"
#include "platform/storage/store_change.hpp"

namespace leap {

/// The saved-data store: every value lives in memory, so reads and writes never wait for
/// the disk, and a writer thread of its own commits the writes to the SQLite file (see
/// SqliteFile) in order, all the writes made while the previous commit ran going together
/// in one transaction. A commit normally follows within a frame, so a killed process or a
/// power cut loses at most the last moments' writes; `waitForDurability` is for the callers
/// that must know theirs are on disk. A commit that fails is logged and tried again; the
/// values stay in memory meanwhile. A file that can only be read gives the saved values, and
/// every write after stays in memory for the session, as it is said once in the log. When no
/// file can be used at all, the store keeps its values in memory for the session and logs
/// an error. Call it from one thread (the frame
/// loop); the writer thread touches only the file.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens or creates `directory`/`fileName`, creating `directory` when missing, and
    /// reads every saved value.
    explicit SqliteStore(const std::filesystem::path& directory,
                         std::string_view fileName = "prefs.sqlite3");
    /// Commits what is left (waiting for the disk), then closes the file.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// False when the store fell back to memory: nothing written now outlives the object.
    bool isPersistent() const { return persistent_; }
    /// True when the saved values were read from a file that cannot be written (see
    /// SqliteFile); the store is then not persistent.
    bool isReadOnly() const { return readOnly_; }
    /// The database file's path (whether or not it could be used).
    const std::filesystem::path& path() const { return file_.path(); }

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override;
    bool setInt(std::string_view key, std::int32_t value) override;
    std::string getText(std::string_view key, std::string_view defaultValue) const override;
    bool setText(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    std::vector<StoreEntry> entries() const override;
    bool waitForDurability() override;

private:
    /// Time between tries of a commit that failed, in milliseconds.
    static constexpr int kRetryMilliseconds = 250;
    /// Tries left for what is still unwritten when the store closes.
    static constexpr int kClosingTries = 3;
    /// Room for the writes of many frames, so queueing one takes nothing from the heap.
    static constexpr std::size_t kQueueRoom = 256;

    void enqueue(StoreChange::Kind kind, std::string_view key, std::int32_t intValue,
                 std::string_view textValue);
    void writeLoop();

    SqliteFile file_;
    bool persistent_ = false;
    bool readOnly_ = false;
    MemoryStore values_;

    // Shared with the writer thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable committed_;
    std::vector<StoreChange> pending_;
    std::uint64_t lastSequence_ = 0;
    std::uint64_t committedSequence_ = 0;
    // Grows with every commit that failed, so a waiter learns its writes were refused.
    std::uint64_t failedCommits_ = 0;
    bool closing_ = false;

    // The writer thread's own: the changes of the commit under way.
    std::vector<StoreChange> committing_;
    std::thread writer_;
};

}  // namespace leap
