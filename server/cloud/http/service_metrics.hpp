#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

namespace leap::cloud {

/// The gauges read when /metrics is asked for.
struct MetricGauges {
    std::size_t openConnections = 0;
    std::size_t workersBusy = 0;
    std::size_t workerQueue = 0;
};

/// Counts of answered requests by route, method and status, and their latency, written as
/// the Prometheus text format. Thread-safe.
class ServiceMetrics final {
public:
    /// Counts one answered request that took `seconds`. `route` must outlive the metrics
    /// (a route table's pattern, or a literal).
    void record(std::string_view route, std::string_view method, int status, double seconds);

    /// The text /metrics answers.
    std::string render(const MetricGauges& gauges) const;

private:
    static constexpr std::array<double, 12> kBucketSeconds = {
        0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5};

    struct Latency {
        std::array<std::uint64_t, kBucketSeconds.size()> buckets{};
        std::uint64_t count = 0;
        double sum = 0;
    };

    mutable std::mutex mutex_;
    std::map<std::tuple<std::string_view, std::string_view, int>, std::uint64_t> requests_;
    std::map<std::string_view, Latency> latency_;
};

}  // namespace leap::cloud
