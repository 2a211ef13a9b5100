#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace leap::cloud {

/// One connection to the service's SQLite file, set up for durability: WAL journal,
/// synchronous=FULL (a commit returns once it is on the disk), foreign keys on, and a busy
/// timeout so that another process's write (an operator command) is waited for. The log
/// stays small (frequent checkpoints, a size limit), so a nearly full disk still takes
/// writes. Not thread-safe: one thread uses a connection at a time. Failures throw
/// StoreError.
class SqliteDb final {
public:
    /// Opens (or creates) the file for reading and writing.
    explicit SqliteDb(const std::filesystem::path& file);
    /// Opens a file that must exist for reading only, leaving its journal mode alone.
    static std::unique_ptr<SqliteDb> openReadOnly(const std::filesystem::path& file);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    /// Runs statements without results.
    void exec(const char* sql);
    /// The prepared statement for a SQL text, made once per connection. `sql` must outlive
    /// the connection (a literal, or a static string).
    sqlite3_stmt* statement(const char* sql);
    /// Rows changed by the last statement.
    std::int64_t changes() const;

    sqlite3* handle() { return db_; }

private:
    SqliteDb(const std::filesystem::path& file, int flags);

    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

/// One use of a prepared statement: binds, steps and reads columns, and resets the
/// statement when it goes. Indexes of parameters start at 1, of columns at 0.
class SqliteQuery final {
public:
    SqliteQuery(SqliteDb& db, const char* sql);
    ~SqliteQuery();
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    SqliteQuery& bind(int index, std::int64_t value);
    SqliteQuery& bind(int index, std::string_view text);
    SqliteQuery& bindNull(int index);

    /// Steps to the next row: true when there is one.
    bool next();
    /// Steps through a statement without rows.
    void run();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    SqliteDb& db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace leap::cloud
