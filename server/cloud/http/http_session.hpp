#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "cloud/http/address_connections.hpp"
#include "cloud/http/request_handler.hpp"
#include "cloud/http/service_settings.hpp"

namespace leap::cloud {

/// One client connection: reads its requests one after another (pipelined ones too, so
/// they are answered in order), each within its deadlines and caps, and writes the
/// handler's answers. Lives as long as its pending operations hold it.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    /// `connections` counted this connection under `peer`; the session forgets it when
    /// it ends.
    HttpSession(boost::asio::ip::tcp::socket socket, std::string peer,
                const ConnectionLimits& limits, RequestHandler& handler,
                AddressConnections& connections);
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    ~HttpSession();

    void start();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void awaitRequest();
    void readHeader();
    void onHeader(boost::beast::error_code error);
    void readBody();
    void onBody(boost::beast::error_code error);
    /// Answers a request that cannot be read on, then closes the connection.
    void refuse(int status, const std::string& reason);
    /// Reports the handler's answer to the request read, then writes it.
    void answer(ApiResponse answer, bool keepAlive);
    /// Sends an answer; may run on a store thread.
    void respond(ApiResponse answer, bool keepAlive);
    std::string serialize(ApiResponse& answer, bool keepAlive) const;
    /// On the I/O thread: writes what respond() could not send at once.
    void finishWrite(boost::beast::error_code error, bool keepAlive);
    void onWritten(boost::beast::error_code error, bool keepAlive);
    /// Closes our side and reads what the client still sends for a while, so the refusal
    /// reaches it before the connection is reset.
    void lingerThenClose();
    void discard();
    /// The head of the request in parser_, as the handler sees it; false after refusing it.
    bool takeHead();

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    /// The answer being written, and how much of it is out.
    std::string response_;
    std::size_t responseSent_ = 0;
    std::unique_ptr<std::array<char, 4096>> discarded_;
    std::string peer_;
    const ConnectionLimits& limits_;
    RequestHandler& handler_;
    AddressConnections& connections_;
    ApiRequest request_;
    std::chrono::steady_clock::time_point headRead_;
};

}  // namespace leap::cloud
