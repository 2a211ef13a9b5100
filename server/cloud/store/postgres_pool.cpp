/*
 * Lends PostgreSQL connections to callers of use(), which borrows one, runs the work under a
 * deadline watch, and then hands the connection back or drops it according to how the work ended.
 * The idle list, the count of open connections and the generation number are shared between
 * threads and are touched only under the pool's mutex. A connection's slot in the count is taken
 * before it is opened and released when it is dropped or fails to open. Connecting and closing
 * happen outside the lock, so a slow server does not hold up threads that could use an idle
 * connection.
 */
#include "cloud/store/postgres_pool.hpp"

#include <poll.h>

#include <pqxx/pqxx>

#include "cloud/store/cloud_store.hpp"

namespace leap::cloud {

namespace {

/// An idle connection has nothing to read: readable means the server spoke first, which
/// it does only to say it is closing the connection (or has).
bool looksAlive(const pqxx::connection& connection) {
    // poll() skips a negative descriptor and would answer 0 for it, so that case is tested
    // separately. With a zero timeout the check does not wait, and an error from poll() counts as
    // not alive.
    pollfd watched{connection.sock(), POLLIN, 0};
    return watched.fd >= 0 && ::poll(&watched, 1, 0) == 0;
}

}  // namespace

std::string withConnectTimeout(const std::string& url, std::chrono::milliseconds timeout) {
    if (url.find("connect_timeout=") != std::string::npos) {
        return url;
    }
    // Rounds up to whole seconds: 2500 ms becomes 3, while 500 ms becomes 1 and is then raised to
    // 2.
    const long long seconds = std::max<long long>(2, (timeout.count() + 999) / 1000);
    return url + (url.find('?') == std::string::npos ? "?" : "&") +
           "connect_timeout=" + std::to_string(seconds);
}

PostgresPool::PostgresPool(const std::string& url, std::size_t capacity,
                           std::chrono::milliseconds timeout,
                           std::function<void(pqxx::connection&)> prepare)
    : url_(withConnectTimeout(url, timeout)),
      capacity_(capacity),
      timeout_(timeout),
      prepare_(std::move(prepare)) {}

PostgresPool::~PostgresPool() = default;

PostgresPool::Pooled PostgresPool::borrow(PostgresDeadlines::Clock::time_point deadline) {
    std::vector<Pooled> closed;
    {
        std::unique_lock lock(mutex_);
        while (true) {
            // Takes the connection given back last. Each dead one gives up its slot, so after any
            // discard the capacity test below succeeds.
            while (!idle_.empty()) {
                Pooled pooled = std::move(idle_.back());
                idle_.pop_back();
                if (looksAlive(*pooled.connection)) {
                    pooled.reused = true;
                    return pooled;
                }
                --open_;
                closed.push_back(std::move(pooled));
            }
            if (open_ < capacity_) {
                // The slot is reserved under the lock, before connecting, so threads opening at
                // the same time cannot pass the capacity together.
                ++open_;
                break;
            }
            if (!freed_.wait_until(lock, deadline,
                                   [this] { return !idle_.empty() || open_ < capacity_; })) {
                throw StoreError("postgresql: no connection came free in time");
            }
        }
    }
    // `closed` goes here, outside the lock: closing a connection may take a round trip.
    return open();
}

PostgresPool::Pooled PostgresPool::open() {
    try {
        Pooled pooled;
        {
            // Read before connecting: if a break is noticed meanwhile, this connection still
            // carries the older number and goes with the others at the next break of that
            // generation.
            std::lock_guard lock(mutex_);
            pooled.generation = generation_;
        }
        pooled.connection = std::make_unique<pqxx::connection>(url_);
        // Runs without a transaction block, so the setting lasts for the whole session. A bare
        // number is read as milliseconds.
        pqxx::nontransaction(*pooled.connection)
            .exec("SET statement_timeout = " + std::to_string(timeout_.count()));
        prepare_(*pooled.connection);
        return pooled;
    } catch (const std::exception& error) {
        {
            // The slot that borrow() reserved is released, and one waiter may try in its place.
            std::lock_guard lock(mutex_);
            --open_;
        }
        freed_.notify_one();
        throw StoreError(std::string("postgresql: cannot connect: ") + error.what());
    }
}

void PostgresPool::giveBack(Pooled pooled) {
    {
        std::lock_guard lock(mutex_);
        if (pooled.connection && pooled.connection->is_open()) {
            idle_.push_back(std::move(pooled));
        } else {
            --open_;
        }
    }
    freed_.notify_one();
}

void PostgresPool::forget(const Pooled& broken) {
    std::vector<Pooled> stale;
    {
        std::lock_guard lock(mutex_);
        --open_;
        // Connections opened before this one broke have lost their server too.
        generation_ = std::max(generation_, broken.generation + 1);
        // With a broken connection of generation 3, idle ones up to 3 go and later ones carry 4. A
        // second break of generation 3 then leaves those of 4 alone.
        for (auto it = idle_.begin(); it != idle_.end();) {
            if (it->generation <= broken.generation) {
                stale.push_back(std::move(*it));
                it = idle_.erase(it);
                --open_;
            } else {
                ++it;
            }
        }
    }
    freed_.notify_all();
}

void PostgresPool::use(const std::function<void(pqxx::connection&)>& work) {
    // One deadline covers both attempts, so a retry gets only the time that is left.
    const auto deadline = PostgresDeadlines::Clock::now() + timeout_;
    for (int attempt = 0;; ++attempt) {
        Pooled pooled = borrow(deadline);
        bool expired = false;
        try {
            {
                // The watch ends with this block, before the connection is given back, so a late
                // expiry cannot shut down a socket already lent to someone else.
                const PostgresDeadlines::Watch watch(deadlines_, pooled.connection->sock(),
                                                     deadline);
                try {
                    work(*pooled.connection);
                } catch (...) {
                    expired = watch.expired();
                    throw;
                }
            }
            giveBack(std::move(pooled));
            return;
        } catch (const pqxx::in_doubt_error& error) {
            forget(pooled);
            throw StoreError(std::string("postgresql: the connection broke during a commit: ") +
                             error.what());
        } catch (const pqxx::broken_connection& error) {
            forget(pooled);
            if (expired) {
                throw StoreError("postgresql: no answer within " +
                                 std::to_string(timeout_.count()) + " ms");
            }
            // Falls through to a second attempt only for a reused connection on the first try.
            if (!pooled.reused || attempt > 0) {
                throw StoreError(std::string("postgresql: connection lost: ") + error.what());
            }
        } catch (const pqxx::failure& error) {
            if (expired) {
                // The socket has been shut down, so the connection is dropped even though the
                // error does not say it broke.
                forget(pooled);
                throw StoreError("postgresql: no answer within " +
                                 std::to_string(timeout_.count()) + " ms");
            }
            giveBack(std::move(pooled));
            throw StoreError(std::string("postgresql: ") + error.what());
        } catch (...) {
            giveBack(std::move(pooled));
            throw;
        }
    }
}

}  // namespace leap::cloud
