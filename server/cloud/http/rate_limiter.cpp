/*
 * Limits requests per key with token buckets that are refilled on use, from the time since their
 * last update, so no timer is needed. One mutex guards the map and the sweep time.
 */
#include "cloud/http/rate_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace leap::cloud {

namespace {

/// Buckets kept before the full ones are swept out.
constexpr std::size_t kSweepAbove = 10000;
constexpr auto kSweepEvery = std::chrono::seconds(1);

}  // namespace

std::optional<int> RateLimiter::take(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    // A sweep visits every bucket under the lock, so it runs at most about once a second even
    // while the map stays large.
    if (buckets_.size() > kSweepAbove && now - lastSweep_ > kSweepEvery) {
        forgetRefilled(now);
    }
    auto [entry, fresh] = buckets_.try_emplace(key, Bucket{limit_.burst, now});
    Bucket& bucket = entry->second;
    if (!fresh) {
        const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
        bucket.tokens = std::min(limit_.burst, bucket.tokens + seconds * limit_.perSecond);
        bucket.updated = now;
    }
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return std::nullopt;
    }
    // Without a refill rate the division below would be by zero, so a fixed wait is given.
    if (limit_.perSecond <= 0) {
        return 3600;
    }
    // With 0.5 tokens left and 0.25 per second, 0.5 / 0.25 gives 2 s; at 200 per second the wait
    // of 0.0025 s is rounded up to 1.
    const double wait = (1.0 - bucket.tokens) / limit_.perSecond;
    return std::max(1, static_cast<int>(std::ceil(wait)));
}

void RateLimiter::forgetRefilled(Clock::time_point now) {
    lastSweep_ = now;
    // A bucket that would be full by now equals the one take() creates for a new key, so dropping
    // it changes no decision.
    std::erase_if(buckets_, [&](const auto& entry) {
        const double seconds = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + seconds * limit_.perSecond >= limit_.burst;
    });
}

}  // namespace leap::cloud
