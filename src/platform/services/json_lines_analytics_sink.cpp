#include "platform/services/json_lines_analytics_sink.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/log.hpp"

namespace leap {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::shared_ptr<const Clock> clock,
                                               const std::filesystem::path& directory,
                                               std::string_view fileName)
    : clock_(std::move(clock)), path_(directory / fileName) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_.is_open()) {
        failing_ = true;
        logError("analytics: cannot open " + path_.string() + "; events are dropped");
    }
}

void JsonLinesAnalyticsSink::send(const AnalyticsEvent& event) {
    if (!out_.is_open()) {
        return;
    }
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const AnalyticsField& field : event.fields) {
        std::visit([&](const auto& value) { fields[field.name] = value; }, field.value);
    }
    const nlohmann::ordered_json line = {
        {"ticks", std::to_string(clock_->nowTicks())}, {"kind", event.kind}, {"fields", fields}};
    // Texts that are not UTF-8 are written with replacement characters rather than throwing.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        if (!failing_) {
            logError("analytics: cannot write to " + path_.string() + "; events are dropped");
        }
        failing_ = true;
        out_.clear();
        return;
    }
    failing_ = false;
}

}  // namespace leap
