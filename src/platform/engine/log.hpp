#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace leap {

enum class LogLevel { Debug, Warning, Error };

/// One line of the debug log.
struct LogLine {
    LogLevel level = LogLevel::Debug;
    std::string text;
};

/// The debug log. Lines carry a module prefix chosen by the caller ("store: ...").
/// Warnings and errors go to standard error; debug lines only when verbose is on.
/// Safe to call from any thread.
void logDebug(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

/// Prints debug lines to standard error too (off by default).
void setLogVerbose(bool verbose);
/// Whether a debug line would be printed or captured now, so a caller on the frame loop
/// can skip building one that nobody would see.
bool isDebugLogged();

/// How the log words a service nobody asked for that does not answer: the first warning or
/// error containing one of `signs` is replaced by `notice`, a warning; from then on the
/// lines containing one of `signs` or `followers` are debug lines, printed only when verbose.
struct MissingServiceWording {
    std::vector<std::string> signs;
    std::vector<std::string> followers;
    std::string notice;
};
/// Words the log this way from now on; a wording with no signs words nothing.
void wordMissingService(MissingServiceWording wording);

/// Records every log line written while it lives, for tests. Captures nest; the innermost
/// one records. Lines are still printed as usual unless `silent` is set.
class LogCapture final {
public:
    explicit LogCapture(bool silent = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    /// True when some line of at least `level` contains `fragment`.
    bool contains(std::string_view fragment, LogLevel level = LogLevel::Debug) const;

private:
    friend void writeLog(LogLevel level, std::string_view text);
    friend void writeLine(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    LogCapture* outer_ = nullptr;
    bool silent_ = true;
};

}  // namespace leap
