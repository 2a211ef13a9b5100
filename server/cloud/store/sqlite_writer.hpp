#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "cloud/store/sqlite_db.hpp"

namespace leap::cloud {

/// The one writing connection of a SQLite store, on a thread of its own. Writes that
/// arrive together share one transaction and one disk flush (a group commit); each runs
/// in a savepoint of its own, so one that throws leaves the others standing. run() returns
/// only after the commit that holds its write is durable.
class SqliteWriter final {
public:
    explicit SqliteWriter(const std::filesystem::path& file);
    /// Finishes the writes already handed in, then stops.
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    /// Runs `work` on the writing connection inside the next group commit and waits for
    /// the commit. Rethrows what `work` threw (its writes are then undone) and throws
    /// StoreError when the commit fails.
    void run(const std::function<void(SqliteDb&)>& work);

private:
    struct Job;

    void loop();
    void commitBatch(std::deque<std::shared_ptr<Job>>& batch);

    SqliteDb db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace leap::cloud
