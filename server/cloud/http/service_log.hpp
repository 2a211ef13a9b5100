#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace leap::cloud {

/// How much the service writes to stderr.
enum class LogLevel { ERROR, WARN, INFO, DEBUG };

/// The level a name ("error", "warn", "info", "debug") stands for.
std::optional<LogLevel> parseLogLevel(std::string_view name);

/// What one answered request puts in the access log.
struct AccessRecord {
    std::string_view requestId;
    std::string_view method;
    std::string_view path;  ///< without the query, which may carry anything
    int status = 0;
    double milliseconds = 0;
    std::string_view client;
};

/// The service's log on stderr: one line per event, each with its UTC time and level, so
/// lines from many threads never mix. Thread-safe.
class ServiceLog final {
public:
    explicit ServiceLog(LogLevel level) : level_(level) {}

    bool enabled(LogLevel level) const { return level <= level_; }
    /// One line at the level, when it is enabled.
    void write(LogLevel level, std::string_view message);
    /// The access line of a request (at info).
    void access(const AccessRecord& record);

private:
    LogLevel level_;
    std::mutex mutex_;
};

}  // namespace leap::cloud
