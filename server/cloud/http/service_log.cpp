#include "cloud/http/service_log.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace leap::cloud {

namespace {

constexpr const char* kLevelNames[] = {"error", "warn", "info", "debug"};

/// "2027-01-04T16:25:12.123Z"
std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

/// The text with every byte a terminal or log reader could take for markup escaped.
std::string printable(std::string_view text) {
    if (text.empty()) {
        return "-";
    }
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<LogLevel> parseLogLevel(std::string_view name) {
    for (int level = 0; level < 4; ++level) {
        if (name == kLevelNames[level]) {
            return static_cast<LogLevel>(level);
        }
    }
    return std::nullopt;
}

void ServiceLog::write(LogLevel level, std::string_view message) {
    if (!enabled(level)) {
        return;
    }
    const std::string line =
        utcNow() + " " + kLevelNames[static_cast<int>(level)] + " " + std::string(message) + "\n";
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void ServiceLog::access(const AccessRecord& record) {
    if (!enabled(LogLevel::INFO)) {
        return;
    }
    char tail[64];
    std::snprintf(tail, sizeof tail, " %d %.3fms client=", record.status, record.milliseconds);
    write(LogLevel::INFO, "request " + printable(record.requestId) + " " +
                              printable(record.method) + " " + printable(record.path) + tail +
                              printable(record.client));
}

}  // namespace leap::cloud
