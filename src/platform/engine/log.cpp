/*
 * Sends each line, under one lock, to the innermost capture if there is one, and to standard error
 * if its level, the verbose flag and that capture allow it. writeLog settles the level first,
 * lowering lines about a missing service to debug, and writeLine then records and prints. Captures
 * form a stack linked through outer_ with gCapture at its top, so they must be destroyed in
 * reverse order of creation.
 */
#include "platform/engine/log.hpp"

#include <atomic>
#include <cstdio>
#include <utility>

namespace leap {

namespace {

std::mutex gLogMutex;
LogCapture* gCapture = nullptr;
std::atomic<bool> gVerbose = false;
MissingServiceWording gMissingService;
bool gMissingServiceNoticed = false;

bool containsAny(std::string_view text, const std::vector<std::string>& fragments) {
    for (const std::string& fragment : fragments) {
        if (text.find(fragment) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

// Called with the log's lock held.
void writeLine(LogLevel level, std::string_view text) {
    bool print = level != LogLevel::Debug || gVerbose;
    if (gCapture != nullptr) {
        // The lock order is gLogMutex, then the capture's mutex; lines() and contains() take only
        // the second, so a reader cannot deadlock with a writer.
        std::lock_guard captureLock(gCapture->mutex_);
        gCapture->lines_.push_back({level, std::string(text)});
        print = print && !gCapture->silent_;
    }
    if (print) {
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()),
                     text.data());
    }
}

void writeLog(LogLevel level, std::string_view text) {
    std::lock_guard lock(gLogMutex);
    if (level != LogLevel::Debug && containsAny(text, gMissingService.signs)) {
        // The first match writes the notice as a warning and then itself as debug; a second match
        // writes only itself, as debug. The notice goes through writeLine because gLogMutex is
        // already held and a std::mutex cannot be locked again by its owner.
        if (!gMissingServiceNoticed) {
            gMissingServiceNoticed = true;
            writeLine(LogLevel::Warning, gMissingService.notice);
        }
        level = LogLevel::Debug;
    } else if (level != LogLevel::Debug && gMissingServiceNoticed &&
               containsAny(text, gMissingService.followers)) {
        // A follower that arrives before the notice keeps its own level.
        level = LogLevel::Debug;
    }
    writeLine(level, text);
}

void wordMissingService(MissingServiceWording wording) {
    std::lock_guard lock(gLogMutex);
    gMissingService = std::move(wording);
    // Lets a new wording give its notice once, even if the previous one already had.
    gMissingServiceNoticed = false;
}

void logDebug(std::string_view text) {
    writeLog(LogLevel::Debug, text);
}
void logWarning(std::string_view text) {
    writeLog(LogLevel::Warning, text);
}
void logError(std::string_view text) {
    writeLog(LogLevel::Error, text);
}
void setLogVerbose(bool verbose) {
    gVerbose = verbose;
}
bool isDebugLogged() {
    std::lock_guard lock(gLogMutex);
    return gVerbose || gCapture != nullptr;
}

LogCapture::LogCapture(bool silent) : silent_(silent) {
    std::lock_guard lock(gLogMutex);
    outer_ = gCapture;
    gCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(gLogMutex);
    gCapture = outer_;
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view fragment, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (const LogLine& line : lines_) {
        // Relies on the enum order: asking for Warning also finds errors, but not a line that
        // writeLog lowered to debug.
        if (line.level >= level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace leap
