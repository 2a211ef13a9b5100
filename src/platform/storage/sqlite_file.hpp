#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/store_change.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace leap {

class MemoryStore;

/// The saved-data file: one SQLite database (WAL journal, synchronous=FULL) with one table
/// of keys. Once the journal holds a few dozen pages, the commit folds it into the file and
/// empties it, so it stays near 128 KB however long the game runs. Opening checks it is a
/// store of ours; a file that is not (not a database, failing its quick check, another
/// schema) is renamed to "<name>.corrupt-<local time>" with an error logged and a fresh one
/// is made. A file that is locked or unreadable is left alone and reported as unusable. A
/// file that exists but cannot be written, or lies in a folder that cannot be written, is
/// only read: nothing beside it is made, moved or removed, and it takes no commits. Use from
/// one thread at a time.
class SqliteFile final {
public:
    /// Opens or creates `directory`/`fileName`, creating `directory` when missing.
    SqliteFile(const std::filesystem::path& directory, std::string_view fileName);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    /// False when no file could be used.
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    /// True when the file is only read (see above); `commit` then always fails.
    bool isReadOnly() const { return readOnly_; }

    /// Copies every stored key into `into`; false (logged) when the file could not be read.
    bool loadInto(MemoryStore& into);
    /// Writes `changes` in order as one transaction, on disk when it returns true. On false
    /// (logged, unless `quiet`) nothing of them was written.
    bool commit(std::span<const StoreChange> changes, bool quiet);

private:
    enum class OpenResult { Ok, BadFile, Failed };

    OpenResult open();
    bool cannotBeWritten() const;
    OpenResult openReadOnly();
    /// Opens the file read-only through a URI carrying `options` (its query string).
    OpenResult openReadOnlyWith(std::string_view options);
    OpenResult checkAndPrepare();
    OpenResult createSchema();
    bool prepare(sqlite3_stmt*& statement, const char* sql);
    bool apply(const StoreChange& change);
    void close();
    /// Called by SQLite after each commit with the number of pages in the journal.
    static int noteJournalPages(void* file, sqlite3* db, const char* schema, int pages);
    /// Folds the journal into the file and empties it; a failure is logged once in a row.
    void checkpoint();
    bool moveAside();
    /// A number read from the file, held to the 32-bit range of saved numbers: another tool
    /// may have stored a wider one. A correction is logged.
    std::int32_t savedNumber(std::string_view key, std::int64_t stored) const;
    std::string lastError() const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    sqlite3_stmt* upsertInt_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    int journalPages_ = 0;
    bool checkpointFailing_ = false;
};

}  // namespace leap
