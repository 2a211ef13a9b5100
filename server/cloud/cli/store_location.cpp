#include "cloud/cli/store_location.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "cloud/store/postgres_cloud_store.hpp"
#include "cloud/store/sqlite_cloud_store.hpp"

namespace leap::cloud {

std::string StoreLocation::describe() const {
    if (kind == Kind::SQLITE) {
        return "sqlite " + sqliteFile.string();
    }
    // postgresql://user:password@host/db: keep the password out of logs and messages.
    std::string shown = postgresUrl;
    const std::size_t scheme = shown.find("://");
    const std::size_t at = shown.find('@', scheme == std::string::npos ? 0 : scheme + 3);
    if (scheme != std::string::npos && at != std::string::npos) {
        const std::size_t colon = shown.find(':', scheme + 3);
        if (colon != std::string::npos && colon < at) {
            shown.replace(colon + 1, at - colon - 1, "***");
        }
    }
    return "postgresql " + shown;
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "leapling-cloud";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" /
           "leapling-cloud";
}

std::optional<StoreLocation> parseStoreLocation(const std::string& db,
                                                const std::filesystem::path& dataDir) {
    StoreLocation location;
    if (db.empty()) {
        location.sqliteFile = dataDir / "cloud.sqlite3";
        return location;
    }
    if (db.starts_with("sqlite:") && db.size() > 7) {
        location.sqliteFile = db.substr(7);
        return location;
    }
    if (db.starts_with("postgresql://") || db.starts_with("postgres://")) {
        location.kind = StoreLocation::Kind::POSTGRESQL;
        location.postgresUrl = db;
        return location;
    }
    return std::nullopt;
}

std::unique_ptr<CloudStore> openStore(const StoreLocation& location) {
    if (location.kind == StoreLocation::Kind::POSTGRESQL) {
        return std::make_unique<PostgresCloudStore>(location.postgresUrl,
                                                    location.postgresConnections);
    }
    const std::filesystem::path directory = location.sqliteFile.parent_path();
    if (!directory.empty() && !std::filesystem::exists(directory)) {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (error) {
            throw StoreError("cannot create " + directory.string() + ": " + error.message());
        }
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    }
    // The file holds every player's profile: only its owner reads it. SQLite gives its
    // journal files the same mode.
    const int fd = ::open(location.sqliteFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw StoreError("cannot open " + location.sqliteFile.string() + ": " +
                         std::strerror(errno));
    }
    ::close(fd);
    return std::make_unique<SqliteCloudStore>(location.sqliteFile);
}

}  // namespace leap::cloud
