#include "platform/storage/sqlite_file.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>

#include "platform/engine/log.hpp"
#include "platform/storage/memory_store.hpp"

namespace leap {

namespace {

// Marks a file as ours: "LEAP" in the database header's application id field.
constexpr int kApplicationId = 0x4C454150;
constexpr int kBusyTimeoutMs = 2000;
// Pages the write-ahead log may hold before a commit folds it into the file and empties it.
// SQLite's own default, 1000 pages, lets a store of a few kilobytes keep a 4 MB log.
constexpr int kCheckpointPages = 32;
// What a log that could not be emptied is cut back to when it starts over, in bytes.
constexpr int kJournalLimitBytes = 128 * 1024;

constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID;"
    "PRAGMA application_id = 1279607120;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1279607120);

constexpr const char* kSelectAll = "SELECT key, int_value, text_value FROM prefs ORDER BY key";

constexpr std::array<std::string_view, 3> kColumns = {"key", "int_value", "text_value"};

// Resets a statement and drops its bindings when a call leaves, whatever the outcome.
class StatementUse final {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_ = nullptr;
};

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data() != nullptr ? text.data() : "",
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text != nullptr
               ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes))
               : std::string();
}

bool isBadFileCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string localTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), length);
}

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Flushes a file or a folder (its list of names) to the disk.
bool syncToDisk(const std::filesystem::path& path, bool folder) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

SqliteFile::SqliteFile(const std::filesystem::path& directory, std::string_view fileName)
    : path_(directory / fileName) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        logError("store: cannot create the data directory " + directory.string() + ": " +
                 error.message());
        return;
    }
    if (cannotBeWritten()) {
        readOnly_ = true;
        if (openReadOnly() != OpenResult::Ok) {
            close();
        }
        return;
    }
    OpenResult result = open();
    if (result == OpenResult::BadFile) {
        close();
        if (moveAside()) {
            result = open();
        } else {
            result = OpenResult::Failed;
        }
    }
    if (result != OpenResult::Ok) {
        close();
    }
}

SqliteFile::~SqliteFile() {
    close();
}

SqliteFile::OpenResult SqliteFile::open() {
    const int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        logError("store: cannot open " + path_.string() + ": " + lastError());
        return isBadFileCode(rc) ? OpenResult::BadFile : OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return checkAndPrepare();
}

bool SqliteFile::cannotBeWritten() const {
    std::error_code error;
    return std::filesystem::exists(path_, error) &&
           (access(path_.c_str(), W_OK) != 0 || access(path_.parent_path().c_str(), W_OK) != 0);
}

SqliteFile::OpenResult SqliteFile::openReadOnly() {
    // Reading through the journal needs its index file next to it, which SQLite cannot make
    // in a folder it may not write. Without a journal to read, the file is read as immutable,
    // which needs nothing beside it.
    std::error_code error;
    const std::filesystem::path wal = withSuffix(path_, "-wal");
    const bool journalHolds = std::filesystem::file_size(wal, error) > 0 && !error;
    if (journalHolds) {
        if (openReadOnlyWith("mode=ro") == OpenResult::Ok) {
            return OpenResult::Ok;
        }
        close();
        logError("store: the latest changes in " + wal.string() + " cannot be read; reading " +
                 path_.string() + " without them");
    }
    return openReadOnlyWith("mode=ro&immutable=1");
}

SqliteFile::OpenResult SqliteFile::openReadOnlyWith(std::string_view options) {
    std::string uri = "file:";
    for (const char c : path_.string()) {
        if (c == '%' || c == '?' || c == '#') {
            std::array<char, 4> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X", static_cast<unsigned char>(c));
            uri += escaped.data();
        } else {
            uri += c;
        }
    }
    uri += "?";
    uri += options;
    const int rc =
        sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        logError("store: cannot open " + path_.string() + " to read: " + lastError());
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return checkAndPrepare();
}

SqliteFile::OpenResult SqliteFile::checkAndPrepare() {
    // Each check reports a file that is not a store of ours as BadFile, and anything else
    // (a lock held too long, an I/O error) as Failed, so a good file is never moved aside.
    const auto failure = [this](int rc, std::string_view what) {
        logError("store: " + path_.string() + ": " + std::string(what) + ": " + lastError());
        return isBadFileCode(rc) ? OpenResult::BadFile : OpenResult::Failed;
    };
    const auto singleRow = [this](const char* sql, std::string& value) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                value = columnText(statement, 0);
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return rc;
    };

    std::string check;
    // The full check, not the quick one: a key out of its table's order passes the quick
    // check, and the file then hides that row from lookups, so a later write of the key
    // adds a second row that may lose to the first at the next start. The file is small.
    int rc = singleRow("PRAGMA integrity_check", check);
    if (rc != SQLITE_OK) {
        return failure(rc, "integrity check failed");
    }
    if (check != "ok") {
        logError("store: " + path_.string() + " is damaged: " + check);
        return OpenResult::BadFile;
    }

    // A file SQLite may only read, though it was opened for writing, loses every write. When
    // the file itself is writable, its header asks for a newer or unknown format.
    if (!readOnly_ && sqlite3_db_readonly(db_, "main") == 1) {
        if (access(path_.c_str(), W_OK) != 0) {
            logError("store: " + path_.string() + " is read-only; nothing can be saved");
            return OpenResult::Failed;
        }
        logError("store: " + path_.string() + " can only be read: its header names a format " +
                 "this game cannot write");
        return OpenResult::BadFile;
    }

    std::string objects;
    rc = singleRow("SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) {
        return failure(rc, "cannot read the schema");
    }
    if (objects == "0") {
        if (readOnly_) {
            logError("store: " + path_.string() + " holds no saved data");
            return OpenResult::Failed;
        }
        if (const OpenResult created = createSchema(); created != OpenResult::Ok) {
            return created;
        }
    } else {
        std::string applicationId;
        rc = singleRow("PRAGMA application_id", applicationId);
        if (rc != SQLITE_OK) {
            return failure(rc, "cannot read the application id");
        }
        std::string columns;
        rc = singleRow(
            "SELECT group_concat(name, ',') FROM "
            "(SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
            columns);
        if (rc != SQLITE_OK) {
            return failure(rc, "cannot read the table layout");
        }
        std::string expected;
        for (const std::string_view column : kColumns) {
            expected += expected.empty() ? "" : ",";
            expected += column;
        }
        if (applicationId != std::to_string(kApplicationId) || columns != expected) {
            logError("store: " + path_.string() + " is not a saved-data file of this game");
            return OpenResult::BadFile;
        }
    }

    if (readOnly_) {
        return prepare(selectAll_, kSelectAll) ? OpenResult::Ok : OpenResult::Failed;
    }

    std::string journal;
    rc = singleRow("PRAGMA journal_mode = WAL", journal);
    if (rc != SQLITE_OK) {
        return failure(rc, "cannot set the journal mode");
    }
    if (journal != "wal") {
        logWarning("store: " + path_.string() + " runs with journal mode " + journal +
                   " instead of wal");
    }
    rc = sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failure(rc, "cannot set synchronous writes");
    }
    rc = sqlite3_exec(db_,
                      ("PRAGMA journal_size_limit = " + std::to_string(kJournalLimitBytes)).c_str(),
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failure(rc, "cannot limit the journal");
    }
    // Replaces SQLite's own checkpoints after commits: commit() runs truncating ones.
    sqlite3_wal_hook(db_, &SqliteFile::noteJournalPages, this);

    const bool prepared =
        prepare(
            upsertInt_,
            "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)") &&
        prepare(
            upsertText_,
            "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2)") &&
        prepare(delete_, "DELETE FROM prefs WHERE key = ?1") && prepare(selectAll_, kSelectAll) &&
        prepare(begin_, "BEGIN IMMEDIATE") && prepare(commit_, "COMMIT") &&
        prepare(rollback_, "ROLLBACK");
    return prepared ? OpenResult::Ok : OpenResult::Failed;
}

SqliteFile::OpenResult SqliteFile::createSchema() {
    // A fresh file holds nothing to lose yet, so it is built without waiting for the disk
    // at every step and then flushed once, file and folder, before it takes saved data. A
    // crash before that leaves a file the next start moves aside.
    const auto failed = [this](int rc, std::string_view what) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        logError("store: " + path_.string() + ": " + std::string(what) + ": " + lastError());
        return isBadFileCode(rc) ? OpenResult::BadFile : OpenResult::Failed;
    };
    int rc = sqlite3_exec(db_, "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL", nullptr,
                          nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        return failed(rc, "cannot create the schema");
    }
    rc = sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failed(rc, "cannot write the new schema");
    }
    if (!syncToDisk(path_, false) || !syncToDisk(path_.parent_path(), true)) {
        logError("store: cannot flush the new file " + path_.string() + " to the disk");
        return OpenResult::Failed;
    }
    return OpenResult::Ok;
}

bool SqliteFile::prepare(sqlite3_stmt*& statement, const char* sql) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        logError("store: " + path_.string() + ": cannot prepare a statement: " + lastError());
        return false;
    }
    return true;
}

void SqliteFile::close() {
    for (sqlite3_stmt** statement :
         {&upsertInt_, &upsertText_, &delete_, &selectAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SqliteFile::moveAside() {
    const std::string stamp = ".corrupt-" + localTimeStamp();
    std::filesystem::path aside = withSuffix(path_, stamp);
    std::error_code error;
    for (int attempt = 1; std::filesystem::exists(aside, error); ++attempt) {
        aside = withSuffix(path_, stamp + "-" + std::to_string(attempt));
    }
    std::filesystem::rename(path_, aside, error);
    if (error) {
        logError("store: cannot move the damaged file " + path_.string() +
                 " aside: " + error.message());
        return false;
    }
    // The journal belongs to the damaged file; replayed onto a fresh one it would do harm.
    const std::filesystem::path wal = withSuffix(path_, "-wal");
    if (std::filesystem::exists(wal, error)) {
        std::filesystem::rename(wal, withSuffix(aside, "-wal"), error);
    }
    std::filesystem::remove(withSuffix(path_, "-shm"), error);
    logError("store: moved the damaged file " + path_.string() + " aside to " + aside.string() +
             "; starting from defaults");
    return true;
}

std::int32_t SqliteFile::savedNumber(std::string_view key, std::int64_t stored) const {
    const auto number = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(stored, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    if (number != stored) {
        logWarning("store: \"" + std::string(key) + "\" in " + path_.string() + " holds " +
                   std::to_string(stored) + ", beyond the 32-bit range of saved numbers; read as " +
                   std::to_string(number));
    }
    return number;
}

std::string SqliteFile::lastError() const {
    return db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
}

bool SqliteFile::loadInto(MemoryStore& into) {
    if (db_ == nullptr) {
        return false;
    }
    const StatementUse use(selectAll_);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        const std::string key = columnText(selectAll_, 0);
        if (sqlite3_column_type(selectAll_, 1) == SQLITE_INTEGER) {
            into.setInt(key, savedNumber(key, sqlite3_column_int64(selectAll_, 1)));
        } else {
            into.setText(key, columnText(selectAll_, 2));
        }
    }
    if (rc != SQLITE_DONE) {
        logError("store: cannot read the saved values of " + path_.string() + ": " + lastError());
        return false;
    }
    return true;
}

bool SqliteFile::apply(const StoreChange& change) {
    sqlite3_stmt* statement = change.kind == StoreChange::Kind::Int    ? upsertInt_
                              : change.kind == StoreChange::Kind::Text ? upsertText_
                                                                       : delete_;
    const StatementUse use(statement);
    bindText(statement, 1, change.key);
    if (change.kind == StoreChange::Kind::Int) {
        sqlite3_bind_int(statement, 2, change.intValue);
    } else if (change.kind == StoreChange::Kind::Text) {
        bindText(statement, 2, change.textValue);
    }
    return sqlite3_step(statement) == SQLITE_DONE;
}

bool SqliteFile::commit(std::span<const StoreChange> changes, bool quiet) {
    if (db_ == nullptr || readOnly_) {
        return false;
    }
    const auto fail = [&](std::string_view what) {
        if (!quiet) {
            logError("store: cannot " + std::string(what) + " " + path_.string() + ": " +
                     lastError());
        }
        const StatementUse use(rollback_);
        sqlite3_step(rollback_);
        return false;
    };
    {
        const StatementUse use(begin_);
        if (sqlite3_step(begin_) != SQLITE_DONE) {
            return fail("start writing to");
        }
    }
    for (const StoreChange& change : changes) {
        if (!apply(change)) {
            return fail("save \"" + std::string(change.key) + "\" in");
        }
    }
    // With synchronous = FULL the commit has reached the disk when the step returns.
    {
        const StatementUse use(commit_);
        if (sqlite3_step(commit_) != SQLITE_DONE) {
            return fail("commit to");
        }
    }
    if (journalPages_ >= kCheckpointPages) {
        checkpoint();
    }
    return true;
}

int SqliteFile::noteJournalPages(void* file, sqlite3* /*db*/, const char* /*schema*/, int pages) {
    static_cast<SqliteFile*>(file)->journalPages_ = pages;
    return SQLITE_OK;
}

void SqliteFile::checkpoint() {
    // The commit is already safe in the log; a checkpoint that fails (another program
    // reading the file, a full disk) leaves the log as it is to be tried at a later commit.
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        journalPages_ = 0;
        checkpointFailing_ = false;
        return;
    }
    if (!checkpointFailing_) {
        logWarning("store: cannot fold the journal of " + path_.string() +
                   " into the file: " + lastError());
    }
    checkpointFailing_ = true;
}

}  // namespace leap
