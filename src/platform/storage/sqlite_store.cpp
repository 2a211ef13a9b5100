#include "platform/storage/sqlite_store.hpp"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

// Marks a file as ours: "LEAP" in the database header's application id field.
constexpr int kApplicationId = 0x4C454150;
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID;"
    "PRAGMA application_id = 1279607120;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1279607120);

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

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& directory, std::string_view fileName)
    : path_(directory / fileName) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        logError("store: cannot create the data directory " + directory.string() + ": " +
                 error.message() + "; saved data is kept in memory for this session");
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
        logError("store: cannot use " + path_.string() +
                 "; saved data is kept in memory for this session");
    }
}

SqliteStore::~SqliteStore() {
    close();
}

SqliteStore::OpenResult SqliteStore::open() {
    const int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        logError("store: cannot open " + path_.string() + ": " + lastError());
        return isBadFileCode(rc) ? OpenResult::BadFile : OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return checkAndPrepare();
}

SqliteStore::OpenResult SqliteStore::checkAndPrepare() {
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
    int rc = singleRow("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) {
        return failure(rc, "quick check failed");
    }
    if (check != "ok") {
        logError("store: " + path_.string() + " is damaged: " + check);
        return OpenResult::BadFile;
    }

    std::string objects;
    rc = singleRow("SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) {
        return failure(rc, "cannot read the schema");
    }
    if (objects == "0") {
        rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return failure(rc, "cannot create the schema");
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

    const bool prepared =
        prepare(selectValue_, "SELECT int_value, text_value FROM prefs WHERE key = ?1") &&
        prepare(
            upsertInt_,
            "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)") &&
        prepare(
            upsertText_,
            "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2)") &&
        prepare(delete_, "DELETE FROM prefs WHERE key = ?1") &&
        prepare(selectAll_, "SELECT key, int_value, text_value FROM prefs ORDER BY key");
    return prepared ? OpenResult::Ok : OpenResult::Failed;
}

bool SqliteStore::prepare(sqlite3_stmt*& statement, const char* sql) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        logError("store: " + path_.string() + ": cannot prepare a statement: " + lastError());
        return false;
    }
    return true;
}

void SqliteStore::close() {
    for (sqlite3_stmt** statement :
         {&selectValue_, &upsertInt_, &upsertText_, &delete_, &selectAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SqliteStore::moveAside() {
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

std::string SqliteStore::lastError() const {
    return db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
}

std::int32_t SqliteStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    if (db_ == nullptr) {
        return fallback_.getInt(key, defaultValue);
    }
    const StatementUse use(selectValue_);
    bindText(selectValue_, 1, key);
    const int rc = sqlite3_step(selectValue_);
    if (rc == SQLITE_ROW) {
        return sqlite3_column_type(selectValue_, 0) == SQLITE_INTEGER
                   ? sqlite3_column_int(selectValue_, 0)
                   : defaultValue;
    }
    if (rc != SQLITE_DONE) {
        logError("store: cannot read \"" + std::string(key) + "\": " + lastError());
    }
    return defaultValue;
}

std::string SqliteStore::getText(std::string_view key, std::string_view defaultValue) const {
    if (db_ == nullptr) {
        return fallback_.getText(key, defaultValue);
    }
    const StatementUse use(selectValue_);
    bindText(selectValue_, 1, key);
    const int rc = sqlite3_step(selectValue_);
    if (rc == SQLITE_ROW && sqlite3_column_type(selectValue_, 1) == SQLITE_TEXT) {
        return columnText(selectValue_, 1);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        logError("store: cannot read \"" + std::string(key) + "\": " + lastError());
    }
    return std::string(defaultValue);
}

bool SqliteStore::setInt(std::string_view key, std::int32_t value) {
    if (db_ == nullptr) {
        return fallback_.setInt(key, value);
    }
    const StatementUse use(upsertInt_);
    bindText(upsertInt_, 1, key);
    sqlite3_bind_int(upsertInt_, 2, value);
    return runWrite(upsertInt_, key, "write");
}

bool SqliteStore::setText(std::string_view key, std::string_view value) {
    if (db_ == nullptr) {
        return fallback_.setText(key, value);
    }
    const StatementUse use(upsertText_);
    bindText(upsertText_, 1, key);
    bindText(upsertText_, 2, value);
    return runWrite(upsertText_, key, "write");
}

bool SqliteStore::remove(std::string_view key) {
    if (db_ == nullptr) {
        return fallback_.remove(key);
    }
    const StatementUse use(delete_);
    bindText(delete_, 1, key);
    return runWrite(delete_, key, "delete");
}

bool SqliteStore::runWrite(sqlite3_stmt* statement, std::string_view key, std::string_view what) {
    // Outside an explicit transaction each statement commits on its own, and with
    // synchronous = FULL the commit has reached the disk when the step returns.
    if (sqlite3_step(statement) != SQLITE_DONE) {
        logError("store: cannot " + std::string(what) + " \"" + std::string(key) +
                 "\": " + lastError());
        return false;
    }
    return true;
}

std::vector<StoreEntry> SqliteStore::entries() const {
    if (db_ == nullptr) {
        return fallback_.entries();
    }
    std::vector<StoreEntry> result;
    const StatementUse use(selectAll_);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        StoreEntry entry;
        entry.key = columnText(selectAll_, 0);
        if (sqlite3_column_type(selectAll_, 1) == SQLITE_INTEGER) {
            entry.intValue = sqlite3_column_int(selectAll_, 1);
        } else {
            entry.type = StoreValueType::Text;
            entry.textValue = columnText(selectAll_, 2);
        }
        result.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) {
        logError("store: cannot list the keys: " + lastError());
    }
    return result;
}

}  // namespace leap
