#pragma once

#include <filesystem>

#include "cloud/store/sql_cloud_store.hpp"
#include "cloud/store/sqlite_readers.hpp"
#include "cloud/store/sqlite_writer.hpp"

namespace leap::cloud {

/// The connections of a store in one SQLite file: the default backend, for one service
/// process on one machine (operator commands may use the file at the same time).
struct SqliteEngine {
    /// Opens or creates the file and brings its schema up to date. Throws StoreError when
    /// it cannot be opened or its schema is newer than this program knows.
    explicit SqliteEngine(const std::filesystem::path& file);

    SqliteWriter writer;
    SqliteReaders readers;
    std::filesystem::path directory;  ///< where the file and its log are
};

using SqliteCloudStore = SqlCloudStore<SqliteEngine>;

}  // namespace leap::cloud
