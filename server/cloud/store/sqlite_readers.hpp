#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "cloud/store/sqlite_db.hpp"

namespace leap::cloud {

/// Reading connections of a SQLite store, lent to one thread at a time. WAL lets them
/// read while the writer commits; each sees every commit made before its read began.
class SqliteReaders final {
public:
    explicit SqliteReaders(std::filesystem::path file) : file_(std::move(file)) {}

    /// A connection for the lifetime of the lease; it goes back to the pool afterwards.
    class Lease final {
    public:
        Lease(SqliteReaders& pool, std::unique_ptr<SqliteDb> db)
            : pool_(pool), db_(std::move(db)) {}
        ~Lease() { pool_.giveBack(std::move(db_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        SqliteDb& operator*() { return *db_; }
        SqliteDb* operator->() { return db_.get(); }

    private:
        SqliteReaders& pool_;
        std::unique_ptr<SqliteDb> db_;
    };

    Lease lend();

private:
    void giveBack(std::unique_ptr<SqliteDb> db);

    std::filesystem::path file_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqliteDb>> idle_;
};

}  // namespace leap::cloud
