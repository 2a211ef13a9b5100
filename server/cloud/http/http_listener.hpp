#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cloud/http/address_connections.hpp"
#include "cloud/http/request_handler.hpp"
#include "cloud/http/service_settings.hpp"
#include "cloud/http/trusted_proxies.hpp"

namespace leap::cloud {

/// The listening socket: accepts connections, refuses an address over its share, and
/// gives every other connection its own HttpSession, on the I/O contexts in turn.
class HttpListener final {
public:
    /// Listens on the first of `contexts`. `connections` counts the sessions, which may
    /// outlive the listener until the contexts go.
    HttpListener(const std::vector<std::unique_ptr<boost::asio::io_context>>& contexts,
                 const ConnectionLimits& limits, const TrustedProxies& proxies,
                 RequestHandler& handler, AddressConnections& connections);

    /// Binds and listens (port 0 takes a free one). False with the reason when the address
    /// is taken or cannot be used: a port in use is never shared.
    bool bind(const std::string& host, int port, std::string& error);
    int port() const { return port_; }
    /// Starts accepting; call after bind().
    void start();
    /// Stops accepting; safe from any thread.
    void stop();

private:
    void accept();
    /// Gives an accepted connection its session, or closes it when its address is full.
    void adopt(boost::asio::ip::tcp::socket socket);

    const std::vector<std::unique_ptr<boost::asio::io_context>>& contexts_;
    std::size_t nextContext_ = 0;
    const ConnectionLimits& limits_;
    const TrustedProxies& proxies_;
    RequestHandler& handler_;
    boost::asio::ip::tcp::acceptor acceptor_;
    /// Waits a moment when the process has no file descriptors left.
    boost::asio::steady_timer backoff_;
    AddressConnections& connections_;
    int port_ = -1;
};

}  // namespace leap::cloud
