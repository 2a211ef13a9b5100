#pragma once

#include <httplib.h>

#include <string>

#include "cloud/http/account_api.hpp"
#include "cloud/http/api_context.hpp"
#include "cloud/http/db_api.hpp"
#include "cloud/http/leaderboard_api.hpp"
#include "cloud/http/message_api.hpp"
#include "cloud/http/rate_limiter.hpp"
#include "cloud/http/service_settings.hpp"

namespace leap::cloud {

/// The HTTP service over a store: JSON on every route, keep-alive connections served by
/// a pool of threads, request bodies capped, clients that flood answered 429. Every answer
/// carries a Server-Timing header with the time spent handling it.
class CloudServer final {
public:
    CloudServer(CloudStore& store, ServiceSettings settings);
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    /// Binds the listening socket (port 0 takes a free one). False when it cannot.
    bool bind();
    /// The port bound to.
    int port() const { return port_; }
    /// Serves until stop() is called; call after bind().
    void run();
    /// Stops serving; safe from any thread.
    void stop();
    /// Answers the requests `connection` holds, in order, as on a kept-alive socket, with
    /// the answers written back to it: raw requests fed to the service without a socket.
    void serve(httplib::Stream& connection);

private:
    void installRoutes();

    ServiceSettings settings_;
    ApiContext context_;
    RateLimiter perAddress_;
    AccountApi accounts_;
    DbApi db_;
    LeaderboardApi leaderboard_;
    MessageApi messages_;
    /// The library's server, with its step that reads and answers one request in reach.
    class Routes final : public httplib::Server {
    public:
        using httplib::Server::process_request;
    };

    Routes http_;
    int port_ = -1;
    socket_t listenSocket_ = -1;
};

}  // namespace leap::cloud
