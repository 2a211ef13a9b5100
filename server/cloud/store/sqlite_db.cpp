#include "cloud/store/sqlite_db.hpp"

#include <sqlite3.h>

#include "cloud/store/cloud_store.hpp"

namespace leap::cloud {

namespace {

constexpr int kBusyTimeoutMs = 10000;
/// Pages the write-ahead log may hold before the committing connection folds it into the
/// file (SQLite's default is 1000, 4 MB).
constexpr int kCheckpointPages = 128;
/// What the log file is cut back to when it starts over, in bytes.
constexpr int kJournalLimitBytes = 512 * 1024;
/// How often a connection waiting for another's write lock tries again, in milliseconds.
constexpr int kBusyPollMs = 1;

/// Waits for a lock in short steps: SQLite's own handler sleeps up to 100 ms between
/// tries, so a writer that takes the lock again at once (a batch after a batch) could keep
/// it from another for seconds.
int waitBriefly(void*, int tries) {
    if (tries * kBusyPollMs >= kBusyTimeoutMs) {
        return 0;
    }
    sqlite3_sleep(kBusyPollMs);
    return 1;
}

// To be called right after the failed call, since sqlite3_errmsg tells of the latest one.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw StoreError("sqlite: " + std::string(what) + ": " +
                     (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteDb::SqliteDb(const std::filesystem::path& file)
    : SqliteDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
    // The log is folded into the file every kCheckpointPages and cut back to
    // kJournalLimitBytes when it starts over, so it never takes more than a few hundred
    // kilobytes of the disk.
    exec(("PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages) +
          "; PRAGMA journal_size_limit = " + std::to_string(kJournalLimitBytes))
             .c_str());
}

std::unique_ptr<SqliteDb> SqliteDb::openReadOnly(const std::filesystem::path& file) {
    return std::unique_ptr<SqliteDb>(new SqliteDb(file, SQLITE_OPEN_READONLY));
}

SqliteDb::SqliteDb(const std::filesystem::path& file, int flags) {
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("sqlite: cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_handler(db_, waitBriefly, nullptr);
}

SqliteDb::~SqliteDb() {
    // sqlite3_close refuses a connection that still has statements.
    for (const auto& [sql, statement] : statements_) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

void SqliteDb::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw StoreError("sqlite: " + text);
    }
}

sqlite3_stmt* SqliteDb::statement(const char* sql) {
    // Compares addresses, not characters, so a reused buffer would find the wrong statement.
    const auto found = statements_.find(sql);
    if (found != statements_.end()) {
        return found->second;
    }
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
        SQLITE_OK) {
        fail(db_, "cannot prepare a statement");
    }
    statements_.emplace(sql, prepared);
    return prepared;
}

std::int64_t SqliteDb::changes() const {
    return sqlite3_changes64(db_);
}

SqliteQuery::SqliteQuery(SqliteDb& db, const char* sql) : db_(db), statement_(db.statement(sql)) {}

SqliteQuery::~SqliteQuery() {
    // The reset ends the read; clearing makes parameters left unbound next time NULL, as
    // entriesAhead expects.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteQuery& SqliteQuery::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        fail(db_.handle(), "cannot bind a value");
    }
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the query does.
SqliteQuery& SqliteQuery::bind(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
    if (sqlite3_bind_text(statement_, index, text.data() != nullptr ? text.data() : "",
                          static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        fail(db_.handle(), "cannot bind a value");
    }
    return *this;
}

SqliteQuery& SqliteQuery::bindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
        fail(db_.handle(), "cannot bind a value");
    }
    return *this;
}

// Do not call again after false: SQLite would start the statement over.
bool SqliteQuery::next() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    fail(db_.handle(), "statement failed");
}

void SqliteQuery::run() {
    while (next()) {
    }
}

// Ask before integer() or text(), whose conversions can make the type undefined.
bool SqliteQuery::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t SqliteQuery::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteQuery::text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // Must follow sqlite3_column_text, which may convert the value and change its length.
    const int bytes = sqlite3_column_bytes(statement_, column);
    return text != nullptr
               ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes))
               : std::string();
}

}  // namespace leap::cloud
