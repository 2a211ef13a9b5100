/*
 * Builds each log line in memory and sends it to stderr with one write, dropping the line early
 * when its level is off. Access lines pass their text fields through an escaper first, so bytes
 * from a request cannot break the line or fake another. Both kinds of line start with the same UTC
 * stamp and end in the one function that takes the log's mutex.
 */
#include "cloud/http/service_log.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace leap::cloud {

namespace {

// Indexed by the numeric value of LogLevel, so the order here must stay that of the enum;
// `parseLogLevel` turns an index back into a level.
constexpr const char* kLevelNames[] = {"error", "warn", "info", "debug"};

/// "2027-01-04T16:25:12.123Z" into `text`.
void utcNow(char (&text)[32]) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The remainders bound each field's width for the fixed buffer; they leave ordinary dates
    // unchanged.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ",
                  (utc.tm_year + 1900) % 10000, (utc.tm_mon + 1) % 100, utc.tm_mday % 100,
                  utc.tm_hour % 100, utc.tm_min % 100, utc.tm_sec % 100, static_cast<int>(millis));
}

bool plain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7f && c != '"' && c != '\\';
}

/// The text itself when every byte is plain, else its copy in `escaped` with every byte a
/// terminal or log reader could take for markup written as %XX; "-" for nothing.
std::string_view printable(std::string_view text, std::string& escaped) {
    // A lone dash keeps the column filled, so a line has the same number of space-separated fields
    // when a value is empty.
    if (text.empty()) {
        return "-";
    }
    if (std::all_of(text.begin(), text.end(), plain)) {
        return text;
    }
    escaped.clear();
    for (const char c : text) {
        if (plain(c)) {
            escaped += c;
        } else {
            // A space becomes %20 and a newline %0A. The cast keeps bytes above 0x7f from being
            // sign-extended to more than two digits.
            char code[8];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            escaped += code;
        }
    }
    return escaped;
}

void writeLine(std::mutex& mutex, std::string_view line) {
    std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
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
    char time[32];
    utcNow(time);
    std::string line = time;
    line += ' ';
    line += kLevelNames[static_cast<int>(level)];
    line += ' ';
    line += message;
    line += '\n';
    writeLine(mutex_, line);
}

void ServiceLog::access(const AccessRecord& record) {
    if (!enabled(LogLevel::INFO)) {
        return;
    }
    char time[32];
    utcNow(time);
    // One buffer per field, because a view from `printable` may point into its buffer; sharing one
    // would overwrite an earlier field.
    std::string scratch[4];
    const std::string_view id = printable(record.requestId, scratch[0]);
    const std::string_view method = printable(record.method, scratch[1]);
    const std::string_view path = printable(record.path, scratch[2]);
    const std::string_view client = printable(record.client, scratch[3]);
    char head[160];
    const int headBytes = std::snprintf(head, sizeof head, "%s info request %.*s %.*s ", time,
                                        static_cast<int>(id.size()), id.data(),
                                        static_cast<int>(method.size()), method.data());
    char tail[96];
    const int tailBytes =
        std::snprintf(tail, sizeof tail, " %d %.3fms client=", record.status, record.milliseconds);
    std::string line;
    line.reserve(static_cast<std::size_t>(headBytes + tailBytes) + path.size() + client.size() + 1);
    // `snprintf` returns the length it wanted, not what it stored. A head of 200 bytes is cut to
    // the 159 that fit before the terminator, and a negative result becomes 0. The path and client
    // are appended outside the fixed buffers, so they are not cut.
    line.append(head, static_cast<std::size_t>(std::clamp(headBytes, 0, int{sizeof head} - 1)));
    line += path;
    line.append(tail, static_cast<std::size_t>(std::clamp(tailBytes, 0, int{sizeof tail} - 1)));
    line += client;
    line += '\n';
    writeLine(mutex_, line);
}

}  // namespace leap::cloud
