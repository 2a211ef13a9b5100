#include "analytics/analytics_facade.hpp"

#include <cstdint>
#include <string>
#include <variant>

#include "core/services.hpp"

namespace leap {

namespace {

// Each kind of report refills one event of its own, kept by the services, whose fields keep
// their kinds and their texts' storage from one report to the next: reporting takes nothing
// from the heap once a kind has been sent.
enum KeptEvent : std::size_t { kDesign, kProgression, kAd };

void setText(AnalyticsField& field, const char* name, std::string_view value) {
    field.name.assign(name);
    if (auto* text = std::get_if<std::string>(&field.value)) {
        text->assign(value);
    } else {
        field.value.emplace<std::string>(value);
    }
}

template <typename Code>
void setCode(AnalyticsField& field, const char* name, Code value) {
    field.name.assign(name);
    field.value = static_cast<std::int64_t>(value);
}

AnalyticsEvent& reusedEvent(Services& services, KeptEvent kept, const char* kind,
                            std::size_t fields) {
    AnalyticsEvent& event = services.reusedAnalyticsEvents()[kept];
    event.kind.assign(kind);
    event.fields.resize(fields);
    return event;
}

}  // namespace

void reportDesignEvent(Services& services, std::string_view eventId) {
    AnalyticsEvent& event = reusedEvent(services, kDesign, "design", 1);
    setText(event.fields[0], "eventId", eventId);
    services.analytics().send(event);
}

void reportProgressionEvent(Services& services, ProgressionStatus status,
                            std::string_view progression01, std::string_view progression02) {
    AnalyticsEvent& event = reusedEvent(services, kProgression, "progression", 3);
    setCode(event.fields[0], "status", status);
    setText(event.fields[1], "progression01", progression01);
    setText(event.fields[2], "progression02", progression02);
    services.analytics().send(event);
}

void reportAdEvent(Services& services, AdEventAction action, AdEventType adType,
                   std::string_view network, std::string_view placement) {
    AnalyticsEvent& event = reusedEvent(services, kAd, "ad", 4);
    setCode(event.fields[0], "action", action);
    setCode(event.fields[1], "adType", adType);
    setText(event.fields[2], "network", network);
    setText(event.fields[3], "placement", placement);
    services.analytics().send(event);
}

}  // namespace leap
