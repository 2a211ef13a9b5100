/*
 * Runs callers' work on pooled database connections, each lent by borrow() and taken back by
 * giveBack(). A borrower reuses an idle connection, opens one while open_ is below capacity_, or
 * sleeps on freed_. The mutex guards idle_ and open_ but is not held while connecting or working.
 */
#include "cloud/store/postgres_pool.hpp"

#include <pqxx/pqxx>

#include "cloud/store/cloud_store.hpp"

namespace leap::cloud {

PostgresPool::PostgresPool(std::string url, std::size_t capacity,
                           std::function<void(pqxx::connection&)> prepare)
    : url_(std::move(url)), capacity_(capacity), prepare_(std::move(prepare)) {}

PostgresPool::~PostgresPool() = default;

std::unique_ptr<pqxx::connection> PostgresPool::borrow() {
    {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] { return !idle_.empty() || open_ < capacity_; });
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
        // Claims the slot before the lock is released, so threads connecting at the same time
        // cannot exceed capacity_; a failed connect or prepare_ returns it below.
        ++open_;
    }
    try {
        auto connection = std::make_unique<pqxx::connection>(url_);
        prepare_(*connection);
        return connection;
    } catch (const std::exception& error) {
        {
            std::lock_guard lock(mutex_);
            --open_;
        }
        freed_.notify_one();
        throw StoreError(std::string("postgresql: cannot connect: ") + error.what());
    }
}

void PostgresPool::giveBack(std::unique_ptr<pqxx::connection> connection) {
    {
        std::lock_guard lock(mutex_);
        if (connection && connection->is_open()) {
            idle_.push_back(std::move(connection));
        } else {
            --open_;
        }
    }
    freed_.notify_one();
}

void PostgresPool::use(const std::function<void(pqxx::connection&)>& work) {
    std::unique_ptr<pqxx::connection> connection = borrow();
    try {
        work(*connection);
    } catch (const pqxx::broken_connection& error) {
        // Closes the broken connection first; the null then makes giveBack() lower open_, so a
        // waiting thread can open a replacement.
        connection.reset();
        giveBack(nullptr);
        throw StoreError(std::string("postgresql: connection lost: ") + error.what());
    } catch (const pqxx::failure& error) {
        giveBack(std::move(connection));
        throw StoreError(std::string("postgresql: ") + error.what());
    } catch (...) {
        // Without this, an exception from the work itself would leave the slot counted in open_
        // for good.
        giveBack(std::move(connection));
        throw;
    }
    giveBack(std::move(connection));
}

}  // namespace leap::cloud
