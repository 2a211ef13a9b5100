#include "cloud/http/service_metrics.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace leap::cloud {

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

void ServiceMetrics::record(std::string_view route, std::string_view method, int status,
                            double seconds) {
    // A client picks the method: only the ones the service knows get their own series.
    static constexpr std::string_view kKnownMethods[] = {"GET",  "PUT",     "POST", "DELETE",
                                                         "HEAD", "OPTIONS", "PATCH"};
    if (std::find(std::begin(kKnownMethods), std::end(kKnownMethods), method) ==
        std::end(kKnownMethods)) {
        method = "OTHER";
    }
    std::lock_guard lock(mutex_);
    ++requests_[{std::string(route), std::string(method), status}];
    auto entry = latency_.find(route);
    if (entry == latency_.end()) {
        entry = latency_.emplace(std::string(route), Latency{}).first;
    }
    Latency& latency = entry->second;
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
    text += "# HELP leapling_http_requests_total Requests answered, by route, method and status.\n";
    text += "# TYPE leapling_http_requests_total counter\n";
    std::lock_guard lock(mutex_);
    for (const auto& [key, count] : requests_) {
        const auto& [route, method, status] = key;
        text += "leapling_http_requests_total{route=\"" + route + "\",method=\"" + method +
                "\",status=\"" + std::to_string(status) + "\"} " + std::to_string(count) + "\n";
    }
    text +=
        "# HELP leapling_http_request_duration_seconds Time from a request's last byte to "
        "its answer.\n";
    text += "# TYPE leapling_http_request_duration_seconds histogram\n";
    for (const auto& [route, latency] : latency_) {
        const std::string label = "route=\"" + route + "\"";
        for (std::size_t i = 0; i < kBucketSeconds.size(); ++i) {
            text += "leapling_http_request_duration_seconds_bucket{" + label + ",le=\"" +
                    number(kBucketSeconds[i]) + "\"} " + std::to_string(latency.buckets[i]) + "\n";
        }
        text += "leapling_http_request_duration_seconds_bucket{" + label + ",le=\"+Inf\"} " +
                std::to_string(latency.count) + "\n";
        text += "leapling_http_request_duration_seconds_sum{" + label + "} " + number(latency.sum) +
                "\n";
        text += "leapling_http_request_duration_seconds_count{" + label + "} " +
                std::to_string(latency.count) + "\n";
    }
    const auto gauge = [&text](const char* name, const char* help, std::size_t value) {
        text += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " gauge\n" +
                name + " " + std::to_string(value) + "\n";
    };
    gauge("leapling_http_open_connections", "Client connections open now.", gauges.openConnections);
    gauge("leapling_request_workers_busy", "Requests the store workers are handling now.",
          gauges.workersBusy);
    gauge("leapling_request_queue_depth", "Requests waiting for a store worker.",
          gauges.workerQueue);
    return text;
}

}  // namespace leap::cloud
