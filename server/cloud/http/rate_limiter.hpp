#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace leap::cloud {

/// How fast one client may send requests: `perSecond` on average, with bursts of up to
/// `burst` at once.
struct RateLimit {
    double perSecond = 0;
    double burst = 0;
};

/// Token buckets, one per client key (an address, a session), all with the same limit.
/// Thread-safe. Buckets that have refilled are forgotten, so memory stays bounded by the
/// clients that are busy now.
class RateLimiter final {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(RateLimit limit) : limit_(limit) {}

    /// Takes one request from the key's bucket. Nothing when allowed; otherwise the whole
    /// seconds to wait before the next request would be (at least 1).
    std::optional<int> take(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };

    void forgetRefilled(Clock::time_point now);

    RateLimit limit_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace leap::cloud
