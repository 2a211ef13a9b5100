/*
 * Keeps request counters and latency histograms in ordered maps and writes them out as text on
 * demand. Recording and rendering take the same mutex, so a scrape sees a request in both its
 * counter and its histogram or in neither. The gauges are not stored here: the caller hands them
 * in with each rendering.
 */
#include "cloud/http/service_metrics.hpp"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>

namespace leap::cloud {

namespace {

// Nine significant digits print the bucket bounds in short form: 0.0005 stays "0.0005" and 1
// becomes "1".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The pieces may view temporaries such as the result of `std::to_string`: those live until the end
// of the calling statement, by which time they have been copied into `text`.
void append(std::string& text, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        text += piece;
    }
}

}  // namespace

void ServiceMetrics::record(std::string_view route, std::string_view method, int status,
                            double seconds) {
    // A client picks the method: only the ones the service knows get their own series, and
    // the key keeps this table's text rather than the request's.
    static constexpr std::string_view kKnownMethods[] = {"GET",  "PUT",     "POST", "DELETE",
                                                         "HEAD", "OPTIONS", "PATCH"};
    const auto known = std::find(std::begin(kKnownMethods), std::end(kKnownMethods), method);
    const std::string_view series = known == std::end(kKnownMethods) ? "OTHER" : *known;
    std::lock_guard lock(mutex_);
    ++requests_[{route, series, status}];
    Latency& latency = latency_[route];
    // Buckets are cumulative, as the format wants: 0.03 s adds one to the bucket for 0.05 and to
    // the five above it. A request of 3 s fits none and shows only in `count`, which is rendered
    // as the +Inf bucket.
    for (std::size_t i = 0; i < kBucketSeconds.size(); ++i) {
        if (seconds <= kBucketSeconds[i]) {
            ++latency.buckets[i];
        }
    }
    ++latency.count;
    latency.sum += seconds;
}

std::string ServiceMetrics::render(const MetricGauges& gauges) const {
    std::string text;
    append(text, {"# HELP leapling_http_requests_total Requests answered, by route, method and "
                  "status.\n# TYPE leapling_http_requests_total counter\n"});
    // Held until the text is complete, so requests being recorded wait for the whole rendering.
    std::lock_guard lock(mutex_);
    for (const auto& [key, count] : requests_) {
        const auto& [route, method, status] = key;
        append(text, {"leapling_http_requests_total{route=\"", route, "\",method=\"", method,
                      "\",status=\"", std::to_string(status), "\"} ", std::to_string(count), "\n"});
    }
    append(text, {"# HELP leapling_http_request_duration_seconds Time from a request's head to "
                  "its answer.\n# TYPE leapling_http_request_duration_seconds "
                  "histogram\n"});
    constexpr std::string_view kSeries = "leapling_http_request_duration_seconds";
    // Within a route the bounds come out in ascending order, with +Inf last and equal to the
    // count, as a histogram needs.
    for (const auto& [route, latency] : latency_) {
        for (std::size_t i = 0; i < kBucketSeconds.size(); ++i) {
            append(text, {kSeries, "_bucket{route=\"", route, "\",le=\"", number(kBucketSeconds[i]),
                          "\"} ", std::to_string(latency.buckets[i]), "\n"});
        }
        append(text, {kSeries, "_bucket{route=\"", route, R"(",le="+Inf"} )",
                      std::to_string(latency.count), "\n", kSeries, "_sum{route=\"", route, "\"} ",
                      number(latency.sum), "\n", kSeries, "_count{route=\"", route, "\"} ",
                      std::to_string(latency.count), "\n"});
    }
    // Each gauge is a single series without labels, so its HELP and TYPE lines can be written
    // together with its value.
    const auto gauge = [&text](std::string_view name, std::string_view help, std::size_t value) {
        append(text, {"# HELP ", name, " ", help, "\n# TYPE ", name, " gauge\n", name, " ",
                      std::to_string(value), "\n"});
    };
    gauge("leapling_http_open_connections", "Client connections open now.", gauges.openConnections);
    gauge("leapling_request_workers_busy", "Requests the store workers are handling now.",
          gauges.workersBusy);
    gauge("leapling_request_queue_depth", "Requests waiting for a store worker.",
          gauges.workerQueue);
    return text;
}

}  // namespace leap::cloud
