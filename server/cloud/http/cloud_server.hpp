#pragma once

#include <boost/asio/io_context.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cloud/http/account_api.hpp"
#include "cloud/http/api_context.hpp"
#include "cloud/http/db_api.hpp"
#include "cloud/http/http_listener.hpp"
#include "cloud/http/leaderboard_api.hpp"
#include "cloud/http/message_api.hpp"
#include "cloud/http/rate_limiter.hpp"
#include "cloud/http/request_handler.hpp"
#include "cloud/http/request_workers.hpp"
#include "cloud/http/route_table.hpp"
#include "cloud/http/service_log.hpp"
#include "cloud/http/service_metrics.hpp"
#include "cloud/http/service_settings.hpp"
#include "cloud/http/trusted_proxies.hpp"

namespace leap::cloud {

/// The HTTP service over a store: JSON on every route, any number of keep-alive
/// connections served by a few I/O threads, the store's work done by a pool of workers,
/// every connection held to its deadlines and caps, clients that flood answered 429. Every
/// answer carries a Server-Timing header with the time spent handling it and the
/// request's id; each request is written to the access log and counted in /metrics.
class CloudServer final : private RequestHandler {
public:
    /// `settings.trustedProxies` must be valid CIDR blocks.
    CloudServer(CloudStore& store, ServiceSettings settings);
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;
    ~CloudServer() override;

    /// Binds the listening socket (port 0 takes a free one). False with the reason when it
    /// cannot, a port in use included.
    bool bind(std::string& error);
    /// The port bound to.
    int port() const { return listener_.port(); }
    /// Serves until stop() is called; call after bind(). Requests under way are answered
    /// before it returns.
    void run();
    /// Stops serving; safe from any thread, also before run().
    void stop();

    ServiceLog& log() { return log_; }

private:
    std::optional<ApiResponse> admit(ApiRequest& head, const std::string& peer) override;
    void handle(const ApiRequest& request, Completion done) override;
    void answered(const ApiRequest& request, int status, double milliseconds) override;

    void installRoutes();
    /// Runs a route's handler, turning a failure of the store into 503.
    ApiResponse invoke(const RouteTable::Route& route, const ApiRequest& request);
    std::string newRequestId();

    ServiceSettings settings_;
    ServiceLog log_;
    ServiceMetrics metrics_;
    TrustedProxies proxies_;
    ApiContext context_;
    RateLimiter perAddress_;
    AccountApi accounts_;
    DbApi db_;
    LeaderboardApi leaderboard_;
    MessageApi messages_;
    RouteTable routes_;
    RequestWorkers workers_;
    /// Declared before the contexts: the sessions they still hold when they go release
    /// theirs.
    AddressConnections connections_;
    /// One single-threaded context per I/O thread: a connection stays on its thread, so
    /// its handlers need no strand and wake no other thread.
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
    HttpListener listener_;
    const std::uint32_t requestIdPrefix_;
    std::atomic<std::uint64_t> requestCount_ = 0;
};

}  // namespace leap::cloud
