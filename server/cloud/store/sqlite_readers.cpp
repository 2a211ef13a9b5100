/*
 * Lends the connection returned last, or opens one outside the lock so that other threads need not
 * wait; returned ones stay open, so the pool grows to the most lent at once.
 */
#include "cloud/store/sqlite_readers.hpp"

namespace leap::cloud {

SqliteReaders::Lease SqliteReaders::lend() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<SqliteDb> db = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(db));
        }
    }
    return Lease(*this, std::make_unique<SqliteDb>(file_));
}

void SqliteReaders::giveBack(std::unique_ptr<SqliteDb> db) {
    if (!db) {
        return;
    }
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(db));
}

}  // namespace leap::cloud
