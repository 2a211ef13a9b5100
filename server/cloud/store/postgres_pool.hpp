#pragma once

#include <pqxx/connection>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/store/postgres_deadlines.hpp"

namespace leap::cloud {

/// Connections to one PostgreSQL database, lent to one thread at a time, at most
/// `capacity` open at once. Each new connection gets the prepared statements of
/// `prepare`. Every call is bounded by `timeout`: connecting, waiting for a free
/// connection and the work itself; past it the call fails with StoreError.
///
/// A connection is checked before it is lent: one the server has closed (a restart, an
/// idle timeout) is replaced. When a connection breaks, every idle one opened before it
/// is dropped too (they went the same way), and work that broke on a connection that had
/// been idle runs once more on a fresh one, unless its commit may have happened.
class PostgresPool final {
public:
    PostgresPool(const std::string& url, std::size_t capacity, std::chrono::milliseconds timeout,
                 std::function<void(pqxx::connection&)> prepare);
    ~PostgresPool();
    PostgresPool(const PostgresPool&) = delete;
    PostgresPool& operator=(const PostgresPool&) = delete;

    /// Runs `work` on a lent connection. Database failures come out as StoreError.
    void use(const std::function<void(pqxx::connection&)>& work);

private:
    struct Pooled {
        std::unique_ptr<pqxx::connection> connection;
        std::uint64_t generation = 0;  ///< the pool's generation when it was opened
        bool reused = false;           ///< lent before
    };

    Pooled borrow(PostgresDeadlines::Clock::time_point deadline);
    Pooled open();
    void giveBack(Pooled pooled);
    void forget(const Pooled& pooled);

    std::string url_;
    std::size_t capacity_;
    std::chrono::milliseconds timeout_;
    std::function<void(pqxx::connection&)> prepare_;
    PostgresDeadlines deadlines_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<Pooled> idle_;
    std::size_t open_ = 0;
    std::uint64_t generation_ = 0;
};

/// The URL with `connect_timeout` added (in whole seconds, at least 2 as libpq counts
/// them), unless the URL sets one itself.
std::string withConnectTimeout(const std::string& url, std::chrono::milliseconds timeout);

}  // namespace leap::cloud
