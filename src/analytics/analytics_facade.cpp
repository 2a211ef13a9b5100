#include "analytics/analytics_facade.hpp"

#include <cstdint>
#include <string>
#include <variant>

#include "core/services.hpp"

namespace leap {

namespace {

void send(const AnalyticsEvent& event) {
    Services::current().analytics().send(event);
}

// Each kind of report refills one event of its own, whose fields keep their kinds and
// their texts' storage from one report to the next: reporting takes nothing from the heap
// once a kind has been sent.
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

AnalyticsEvent& reusedEvent(AnalyticsEvent& event, const char* kind, std::size_t fields) {
    event.kind.assign(kind);
    event.fields.resize(fields);
    return event;
}

}  // namespace

void reportDesignEvent(std::string_view eventId) {
    thread_local AnalyticsEvent design;
    AnalyticsEvent& event = reusedEvent(design, "design", 1);
    setText(event.fields[0], "eventId", eventId);
    send(event);
}

void reportProgressionEvent(ProgressionStatus status, std::string_view progression01,
                            std::string_view progression02) {
    thread_local AnalyticsEvent progression;
    AnalyticsEvent& event = reusedEvent(progression, "progression", 3);
    setCode(event.fields[0], "status", status);
    setText(event.fields[1], "progression01", progression01);
    setText(event.fields[2], "progression02", progression02);
    send(event);
}

void reportAdEvent(AdEventAction action, AdEventType adType, std::string_view network,
                   std::string_view placement) {
    thread_local AnalyticsEvent ad;
    AnalyticsEvent& event = reusedEvent(ad, "ad", 4);
    setCode(event.fields[0], "action", action);
    setCode(event.fields[1], "adType", adType);
    setText(event.fields[2], "network", network);
    setText(event.fields[3], "placement", placement);
    send(event);
}

}  // namespace leap
