#pragma once

#include <vector>

#include "platform/services/analytics_sink.hpp"

namespace leap {

/// Test double: keeps every event it is sent, in order.
class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    void send(const AnalyticsEvent& event) override { events_.push_back(event); }

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace leap
