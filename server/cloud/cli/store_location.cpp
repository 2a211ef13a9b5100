#include "cloud/cli/store_location.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "cloud/store/postgres_cloud_store.hpp"
#include "cloud/store/sqlite_cloud_store.hpp"

namespace leap::cloud {

namespace {

/// The text with its %XX escapes decoded, as libpq reads a parameter's name.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) != 0 &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) != 0) {
            decoded +=
                static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// Query parameters libpq takes a secret from.
bool isPasswordParameter(std::string_view name) {
    const std::string decoded = percentDecoded(name);
    return decoded == "password" || decoded == "sslpassword";
}

}  // namespace

std::string withoutPasswords(const std::string& url) {
    const std::size_t query = url.find('?');
    std::string shown = url.substr(0, query);
    // postgresql://user:password@host/db; a password holding '@' puts the last one last.
    const std::size_t scheme = shown.find("://");
    const std::size_t at = shown.rfind('@');
    if (scheme != std::string::npos && at != std::string::npos && at > scheme) {
        const std::size_t colon = shown.find(':', scheme + 3);
        if (colon != std::string::npos && colon < at) {
            shown.replace(colon + 1, at - colon - 1, "***");
        }
    }
    if (query == std::string::npos) {
        return shown;
    }
    // ?password=... (also with its name percent-encoded) says the same as the user part.
    const std::string_view parameters = std::string_view(url).substr(query + 1);
    char separator = '?';
    std::size_t start = 0;
    while (start <= parameters.size()) {
        const std::size_t end = std::min(parameters.find('&', start), parameters.size());
        const std::string_view parameter = parameters.substr(start, end - start);
        const std::size_t equals = parameter.find('=');
        shown += separator;
        if (equals != std::string_view::npos && isPasswordParameter(parameter.substr(0, equals))) {
            shown += std::string(parameter.substr(0, equals)) + "=***";
        } else {
            shown += parameter;
        }
        separator = '&';
        start = end + 1;
    }
    return shown;
}

std::string StoreLocation::describe() const {
    if (kind == Kind::SQLITE) {
        return "sqlite " + sqliteFile.string();
    }
    return "postgresql " + withoutPasswords(postgresUrl);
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

bool storeExists(const StoreLocation& location) {
    return location.kind == StoreLocation::Kind::POSTGRESQL ||
           std::filesystem::exists(location.sqliteFile);
}

std::unique_ptr<CloudStore> openStore(const StoreLocation& location) {
    if (location.kind == StoreLocation::Kind::POSTGRESQL) {
        return std::make_unique<PostgresCloudStore>(
            location.postgresUrl, location.postgresConnections, location.postgresTimeout);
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
