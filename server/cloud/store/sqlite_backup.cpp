/*
 * Copies a whole SQLite database between two files with the online backup API, in either
 * direction. A backup is written under a temporary name and renamed when finished, while a restore
 * checks the schema version before it opens the store for writing. Both go through copyPages(),
 * which turns each failure into StoreError.
 */
#include "cloud/store/sqlite_backup.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cloud/store/cloud_store.hpp"
#include "cloud/store/sqlite_db.hpp"
#include "cloud/store/sqlite_schema.hpp"

namespace leap::cloud {

namespace {

/// Tries a busy backup step again for this long, in milliseconds.
constexpr int kBusyRetryMs = 10000;

/// Copies every page of `from` into `to` in one step, so the copy is one snapshot.
void copyPages(SqliteDb& from, SqliteDb& to) {
    // A failed start leaves its error on the destination handle, which is why the message is read
    // from there.
    sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (backup == nullptr) {
        throw StoreError(std::string("sqlite: cannot start a backup: ") +
                         sqlite3_errmsg(to.handle()));
    }
    int rc = SQLITE_OK;
    // Up to 10000 tries with a 1 ms sleep after each busy one, so about ten seconds of sleeping at
    // most.
    for (int waited = 0; waited < kBusyRetryMs; ++waited) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
            break;
        }
        sqlite3_sleep(1);
    }
    // Finishing releases the backup object after success and failure alike, so it comes before the
    // throw.
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        throw StoreError(std::string("sqlite: the backup failed: ") + sqlite3_errstr(rc));
    }
}

/// Makes `file` empty and private (mode 0600) before SQLite writes it.
void makePrivateFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw StoreError("cannot write " + file.string() + ": " + std::strerror(errno));
    }
    ::close(fd);
}

}  // namespace

void backUpSqliteStore(const std::filesystem::path& store, const std::filesystem::path& file) {
    // Lies in the same directory as the target, so the rename stays within one file system and
    // replaces an older backup in one go.
    const std::filesystem::path partial = file.string() + ".partial";
    makePrivateFile(partial);
    try {
        {
            SqliteDb from(store);
            SqliteDb to(partial);
            copyPages(from, to);
            // Leaves the copy complete in its main file; both databases are then closed by the end
            // of the block, before the rename.
            to.exec("PRAGMA journal_mode = DELETE");
        }
        std::filesystem::rename(partial, file);
    } catch (...) {
        // The overload with an error code does not throw, so the first error is the one that
        // reaches the caller.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        std::filesystem::remove(partial.string() + "-wal", ignored);
        std::filesystem::remove(partial.string() + "-shm", ignored);
        throw;
    }
}

void restoreSqliteStore(const std::filesystem::path& store, const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw StoreError("restore: " + file.string() + " is not a file");
    }
    std::unique_ptr<SqliteDb> from;
    std::int64_t version = 0;
    try {
        from = SqliteDb::openReadOnly(file);
        // A file that is no database, or has no such table, fails here and gets the clearer
        // message below.
        SqliteQuery query(*from, "SELECT coalesce(max(version), 0) FROM schema_migrations");
        version = query.next() ? query.integer(0) : 0;
    } catch (const StoreError&) {
        throw StoreError("restore: " + file.string() + " is not a backup of this service's store");
    }
    const auto steps = sqliteMigrations();
    // Version 0 means that no schema step was recorded, so an empty table is refused too.
    if (version < 1 || version > steps.back().version) {
        throw StoreError("restore: " + file.string() + " has schema version " +
                         std::to_string(version) + "; this program knows 1 to " +
                         std::to_string(steps.back().version));
    }
    SqliteDb to(store);
    copyPages(*from, to);
}

}  // namespace leap::cloud
