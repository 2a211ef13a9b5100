#include "analytics/analytics_facade.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "core/services.hpp"

namespace leap {

namespace {

void send(const AnalyticsEvent& event) {
    Services::current().analytics().send(event);
}

AnalyticsField text(const char* name, std::string_view value) {
    return {name, std::string(value)};
}

template <typename Code>
AnalyticsField code(const char* name, Code value) {
    return {name, static_cast<std::int64_t>(value)};
}

}  // namespace

void reportDesignEvent(std::string_view eventId) {
    send({"design", {text("eventId", eventId)}});
}

void reportProgressionEvent(ProgressionStatus status, std::string_view progression01,
                            std::string_view progression02) {
    send({"progression",
          {code("status", status), text("progression01", progression01),
           text("progression02", progression02)}});
}

void reportAdEvent(AdEventAction action, AdEventType adType, std::string_view network,
                   std::string_view placement) {
    send({"ad",
          {code("action", action), code("adType", adType), text("network", network),
           text("placement", placement)}});
}

}  // namespace leap
