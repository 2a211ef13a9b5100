#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "cloud/store/cloud_store.hpp"

namespace leap::cloud {

/// Which database a command works on, from --data-dir and --db.
struct StoreLocation {
    enum class Kind { SQLITE, POSTGRESQL };
    Kind kind = Kind::SQLITE;
    std::filesystem::path sqliteFile;     ///< SQLITE
    std::string postgresUrl;              ///< POSTGRESQL: postgresql://...
    std::size_t postgresConnections = 4;  ///< POSTGRESQL: connections kept open at most
    /// POSTGRESQL: how long one call may take before it fails.
    std::chrono::milliseconds postgresTimeout{5000};

    /// For messages: the file, or the database URL without any password in it.
    std::string describe() const;
};

/// A PostgreSQL URL fit to print: every password in it (the user part, and the password
/// and sslpassword parameters, however their names are escaped) replaced by "***".
std::string withoutPasswords(const std::string& url);

/// The default data directory: $XDG_DATA_HOME/leapling-cloud, else
/// ~/.local/share/leapling-cloud.
std::filesystem::path defaultDataDir();

/// The location `--db` names ("sqlite:PATH", "postgresql://..." or "postgres://...");
/// without --db, the SQLite file "cloud.sqlite3" in the data directory. Nothing when the
/// text is neither form.
std::optional<StoreLocation> parseStoreLocation(const std::string& db,
                                                const std::filesystem::path& dataDir);

/// True when there is a store to open: a SQLite file that exists, or any PostgreSQL
/// database (its schema is made by the first open).
bool storeExists(const StoreLocation& location);

/// Opens the store there, making the data directory (mode 0700) when it is missing.
/// Throws StoreError when it cannot.
std::unique_ptr<CloudStore> openStore(const StoreLocation& location);

}  // namespace leap::cloud
