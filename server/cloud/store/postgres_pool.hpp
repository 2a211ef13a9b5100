#pragma once

#include <pqxx/connection>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace leap::cloud {

/// Connections to one PostgreSQL database, lent to one thread at a time, at most
/// `capacity` open at once (a thread waits for a free one). A connection that broke is
/// dropped and a fresh one is opened for the next borrower. Each new connection gets the
/// prepared statements of `prepare`.
class PostgresPool final {
public:
    PostgresPool(std::string url, std::size_t capacity,
                 std::function<void(pqxx::connection&)> prepare);
    ~PostgresPool();
    PostgresPool(const PostgresPool&) = delete;
    PostgresPool& operator=(const PostgresPool&) = delete;

    /// Runs `work` on a lent connection. Database failures come out as StoreError.
    void use(const std::function<void(pqxx::connection&)>& work);

private:
    std::unique_ptr<pqxx::connection> borrow();
    void giveBack(std::unique_ptr<pqxx::connection> connection);

    std::string url_;
    std::size_t capacity_;
    std::function<void(pqxx::connection&)> prepare_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    std::size_t open_ = 0;
};

}  // namespace leap::cloud
