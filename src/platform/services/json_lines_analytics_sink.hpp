#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/services/analytics_sink.hpp"
#include "platform/services/clock.hpp"

namespace leap {

/// Appends each event as one JSON object per line to a file in the data directory:
/// {"ticks":"<local tick time>","kind":"...","fields":{...}}, the time read from `clock`.
/// Each line is flushed as it is written. A file that cannot be opened or written is logged
/// and the events are dropped.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    /// Opens `directory`/`fileName` for appending, creating `directory` when missing.
    JsonLinesAnalyticsSink(std::shared_ptr<const Clock> clock,
                           const std::filesystem::path& directory,
                           std::string_view fileName = "analytics.jsonl");

    void send(const AnalyticsEvent& event) override;

    const std::filesystem::path& path() const { return path_; }

private:
    std::shared_ptr<const Clock> clock_;
    std::filesystem::path path_;
    std::ofstream out_;
    bool failing_ = false;
};

}  // namespace leap
