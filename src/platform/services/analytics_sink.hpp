#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/log.hpp"

namespace leap {

/// One named value of an analytics event.
struct AnalyticsField {
    std::string name;
    std::variant<std::int64_t, std::string> value;

    bool operator==(const AnalyticsField&) const = default;
};

/// One event for the analytics service: its kind ("design", "progression", "ad") and its
/// fields in the order they were given.
struct AnalyticsEvent {
    std::string kind;
    std::vector<AnalyticsField> fields;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Where analytics events leave the game. Sending is fire-and-forget: a sink logs its own
/// failures ("analytics: ...") and never reports them to the caller.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void send(const AnalyticsEvent& event) = 0;
};

/// The sink of a game without an analytics service: each event is dropped with a debug line.
class NoAnalyticsSink final : public AnalyticsSink {
public:
    void send(const AnalyticsEvent& event) override {
        logDebug("analytics: no sink installed, dropped a " + event.kind + " event");
    }
};

}  // namespace leap
