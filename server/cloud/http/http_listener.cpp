#include "cloud/http/http_listener.hpp"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <memory>

#include "cloud/http/http_session.hpp"

namespace leap::cloud {

namespace net = boost::asio;
using tcp = boost::asio::ip::tcp;

namespace {

/// Connections the kernel may hold ready before they are accepted.
constexpr int kListenBacklog = 4096;
constexpr auto kAcceptBackoff = std::chrono::milliseconds(50);

std::string addressText(const net::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return net::ip::make_address_v4(net::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

}  // namespace

HttpListener::HttpListener(const std::vector<std::unique_ptr<net::io_context>>& contexts,
                           const ConnectionLimits& limits, const TrustedProxies& proxies,
                           RequestHandler& handler, AddressConnections& connections)
    : contexts_(contexts),
      limits_(limits),
      proxies_(proxies),
      handler_(handler),
      acceptor_(*contexts.front()),
      backoff_(acceptor_.get_executor()),
      connections_(connections) {}

bool HttpListener::bind(const std::string& host, int port, std::string& error) {
    boost::system::error_code failure;
    const auto address = net::ip::make_address(host, failure);
    if (failure) {
        error = "\"" + host + "\" is not an IP address";
        return false;
    }
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), failure);
    if (!failure) {
        // Lets a restart bind while the last run's connections linger in TIME_WAIT; on
        // Linux it never lets two listeners share a port.
        acceptor_.set_option(net::socket_base::reuse_address(true), failure);
    }
    if (!failure) {
        acceptor_.bind(endpoint, failure);
    }
    if (!failure) {
        acceptor_.listen(kListenBacklog, failure);
    }
    if (failure) {
        error = failure.message();
        return false;
    }
    port_ = acceptor_.local_endpoint().port();
    return true;
}

void HttpListener::start() {
    net::post(acceptor_.get_executor(), [this] { accept(); });
}

void HttpListener::stop() {
    net::post(acceptor_.get_executor(), [this] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        backoff_.cancel();
    });
}

void HttpListener::adopt(tcp::socket socket) {
    boost::system::error_code failure;
    const auto peer = socket.remote_endpoint(failure);
    const std::string address = failure ? std::string("local") : addressText(peer.address());
    if (!connections_.open(address, proxies_.trusts(address))) {
        return;
    }
    socket.set_option(tcp::no_delay(true), failure);
    std::make_shared<HttpSession>(std::move(socket), address, limits_, handler_, connections_)
        ->start();
}

void HttpListener::accept() {
    acceptor_.async_accept(
        *contexts_[nextContext_++ % contexts_.size()],
        [this](boost::system::error_code failure, tcp::socket socket) {
            if (failure == net::error::operation_aborted || !acceptor_.is_open()) {
                return;
            }
            if (failure) {
                // Out of descriptors (or another passing fault): try again shortly rather than
                // spinning.
                backoff_.expires_after(kAcceptBackoff);
                backoff_.async_wait([this](boost::system::error_code waited) {
                    if (!waited && acceptor_.is_open()) {
                        accept();
                    }
                });
                return;
            }
            adopt(std::move(socket));
            accept();
        });
}

}  // namespace leap::cloud
