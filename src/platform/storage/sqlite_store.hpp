#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/key_value_store.hpp"
#include "platform/storage/memory_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace leap {

/// The saved-data store: one SQLite file (WAL journal, synchronous=FULL), one committed
/// transaction per write, so a write that returned true survives a killed process or a
/// power cut. A file that is not a store of ours (not a database, failing its quick check,
/// another schema) is renamed to "<name>.corrupt-<local time>" with an error logged, and
/// the store starts empty. When no file can be used at all the store keeps its values in
/// memory for the session and logs an error. Not thread-safe; one owner thread.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens or creates `directory`/`fileName`, creating `directory` when missing.
    explicit SqliteStore(const std::filesystem::path& directory,
                         std::string_view fileName = "prefs.sqlite3");
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// False when the store fell back to memory: nothing written now outlives the object.
    bool isPersistent() const { return db_ != nullptr; }
    /// The database file's path (whether or not it could be used).
    const std::filesystem::path& path() const { return path_; }

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override;
    bool setInt(std::string_view key, std::int32_t value) override;
    std::string getText(std::string_view key, std::string_view defaultValue) const override;
    bool setText(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    std::vector<StoreEntry> entries() const override;

private:
    enum class OpenResult { Ok, BadFile, Failed };

    OpenResult open();
    OpenResult checkAndPrepare();
    bool prepare(sqlite3_stmt*& statement, const char* sql);
    void close();
    bool moveAside();
    bool runWrite(sqlite3_stmt* statement, std::string_view key, std::string_view what);
    std::string lastError() const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectValue_ = nullptr;
    sqlite3_stmt* upsertInt_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    MemoryStore fallback_;
};

}  // namespace leap
