#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "cloud/store/periodic_work.hpp"
#include "cloud/store/postgres_pool.hpp"
#include "cloud/store/sql_cloud_store.hpp"

namespace leap::cloud {

/// The connections of a store in a PostgreSQL database, for several service processes behind a load
/// balancer: they keep no state of their own, so any of them can answer any request.
/// Opening brings the schema up to date (one process at a time, under an advisory lock).
/// Score writes leave their rank count changes in a table of their own, which every
/// process folds into the counts a few times a second; ranks add both, so they stay exact.
struct PostgresEngine {
    /// Connects to `url` (postgresql://...), keeping up to `connections` open; each call
    /// fails with StoreError after `timeout` (see PostgresPool). Throws
    /// StoreError when it cannot, or when the schema is newer than this program knows.
    PostgresEngine(const std::string& url, std::size_t connections,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5));

    PostgresPool pool;
    std::unique_ptr<PeriodicWork> folding;  ///< started once the schema is up to date
};

using PostgresCloudStore = SqlCloudStore<PostgresEngine>;

}  // namespace leap::cloud
