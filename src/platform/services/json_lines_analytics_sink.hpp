#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/analytics_sink.hpp"
#include "platform/services/clock.hpp"

namespace leap {

/// Appends each event as one JSON object per line to a file in the data directory:
/// {"ticks":"<local tick time>","kind":"...","fields":{...}}, the time read from `clock`.
/// Each line is flushed as it is written. A file that cannot be opened or written is logged
/// and the events are dropped. Lines are written compactly in the order given, texts that
/// are not UTF-8 with U+FFFD in place of each broken sequence; a line is built in a buffer
/// kept from one event to the next, so reporting takes nothing from the heap. A line that
/// would take the file past `maxFileBytes` first moves the file to "<fileName>.1", replacing
/// the one there, and starts a new one, so lines stay whole and the two files hold the
/// latest events in at most about twice the cap.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr std::uintmax_t kDefaultMaxFileBytes = std::uintmax_t{1024} * 1024;

    /// Opens `directory`/`fileName` for appending, creating `directory` when missing.
    JsonLinesAnalyticsSink(std::shared_ptr<const Clock> clock,
                           const std::filesystem::path& directory,
                           std::string_view fileName = "analytics.jsonl",
                           std::uintmax_t maxFileBytes = kDefaultMaxFileBytes);

    void send(const AnalyticsEvent& event) override;

    const std::filesystem::path& path() const { return path_; }

private:
    static constexpr std::size_t kLineReserve = 512;

    void formatLine(const AnalyticsEvent& event);
    /// Moves the full file aside and opens a fresh one. A file that cannot be moved (logged
    /// once) stays open for appending.
    void rotate();

    std::shared_ptr<const Clock> clock_;
    std::filesystem::path path_;
    std::filesystem::path olderPath_;
    std::uintmax_t maxFileBytes_;
    std::uintmax_t fileBytes_ = 0;
    std::ofstream out_;
    bool failing_ = false;
    bool rotationFailing_ = false;
    std::string line_;
};

}  // namespace leap
