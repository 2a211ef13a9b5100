#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <string>

#include "cloud/http/address_connections.hpp"
#include "cloud/http/request_handler.hpp"
#include "cloud/http/service_settings.hpp"
#include "cloud/http/trusted_proxies.hpp"

namespace leap::cloud {

/// The listening socket: accepts connections, refuses an address over its share, and
/// gives every other connection its own HttpSession.
class HttpListener final {
public:
    HttpListener(boost::asio::io_context& io, const ConnectionLimits& limits,
                 const TrustedProxies& proxies, RequestHandler& handler);

    /// Binds and listens (port 0 takes a free one). False with the reason when the address
    /// is taken or cannot be used: a port in use is never shared.
    bool bind(const std::string& host, int port, std::string& error);
    int port() const { return port_; }
    /// Starts accepting; call after bind().
    void start();
    /// Stops accepting; safe from any thread.
    void stop();
    const AddressConnections& connections() const { return connections_; }

private:
    void accept();
    /// Gives an accepted connection its session, or closes it when its address is full.
    void adopt(boost::asio::ip::tcp::socket socket);

    boost::asio::io_context& io_;
    const ConnectionLimits& limits_;
    const TrustedProxies& proxies_;
    RequestHandler& handler_;
    boost::asio::ip::tcp::acceptor acceptor_;
    /// Waits a moment when the process has no file descriptors left.
    boost::asio::steady_timer backoff_;
    AddressConnections connections_;
    int port_ = -1;
};

}  // namespace leap::cloud
