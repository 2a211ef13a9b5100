#include "cloud/http/http_session.hpp"

#include <boost/asio/buffer.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/write.hpp>

#include <strings.h>

#include "cloud/http/http_replies.hpp"

namespace leap::cloud {

namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

/// How long a refused client may go on sending before the connection is reset.
constexpr auto kLinger = std::chrono::seconds(2);
constexpr std::size_t kIdleReadBytes = 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, std::string peer,
                         const ConnectionLimits& limits, RequestHandler& handler,
                         AddressConnections& connections)
    : stream_(std::move(socket)),
      peer_(std::move(peer)),
      limits_(limits),
      handler_(handler),
      connections_(connections) {
    // Lets a store thread try to send an answer without ever blocking on a slow reader.
    beast::error_code ignored;
    stream_.socket().non_blocking(true, ignored);
}

HttpSession::~HttpSession() {
    connections_.close(peer_);
}

void HttpSession::start() {
    awaitRequest();
}

void HttpSession::awaitRequest() {
    stream_.expires_after(std::chrono::seconds(limits_.idleSeconds));
    stream_.async_read_some(
        buffer_.prepare(kIdleReadBytes),
        [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
            if (error) {
                return;
            }
            self->buffer_.commit(bytes);
            self->readHeader();
        });
}

void HttpSession::readHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.maxHeaderBytes));
    parser_->body_limit(limits_.maxBodyBytes);
    request_ = ApiRequest{};
    request_.client = peer_;
    stream_.expires_after(std::chrono::seconds(limits_.headerSeconds));
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                self->onHeader(error);
                            });
}

void HttpSession::onHeader(beast::error_code error) {
    headRead_ = std::chrono::steady_clock::now();
    if (error == http::error::header_limit) {
        // The parser has the target once the request line was whole.
        if (parser_->get().target().empty()) {
            refuse(414, "the request address is too long");
        } else {
            refuse(431, "the request headers are too large");
        }
        return;
    }
    if (error == http::error::body_limit) {
        refuse(413, "the request body is too large");
        return;
    }
    if (error == http::error::bad_content_length) {
        refuse(400, "the Content-Length headers are malformed or disagree");
        return;
    }
    if (error == beast::error::timeout || error == http::error::end_of_stream ||
        error == boost::asio::error::eof || error == boost::asio::error::connection_reset ||
        error == http::error::partial_message) {
        return;
    }
    if (error) {
        refuse(400, "the request is not valid HTTP/1.1");
        return;
    }
    if (!takeHead()) {
        return;
    }
    if (auto refusal = handler_.admit(request_, peer_)) {
        handler_.answered(request_, refusal->status, millisecondsSince(headRead_));
        // A body left unread would be taken for the next request: close after it.
        respond(std::move(*refusal), parser_->is_done() && parser_->get().keep_alive());
        return;
    }
    const auto expect = parser_->get().find(http::field::expect);
    if (expect != parser_->get().end() && !parser_->is_done() &&
        sameText(expect->value(), "100-continue")) {
        stream_.expires_after(std::chrono::seconds(limits_.bodySeconds));
        boost::asio::async_write(
            stream_, boost::asio::buffer(kContinue.data(), kContinue.size()),
            [self = shared_from_this()](beast::error_code written, std::size_t) {
                if (!written) {
                    self->readBody();
                }
            });
        return;
    }
    readBody();
}

bool HttpSession::takeHead() {
    const auto& head = parser_->get();
    const std::string_view target(head.target().data(), head.target().size());
    request_.method = std::string(head.method_string());
    if (target.size() > limits_.maxTargetBytes) {
        refuse(414, "the request address is too long");
        return false;
    }
    std::size_t fields = 0;
    for (const auto& field : head) {
        if (++fields > limits_.maxHeaderCount) {
            refuse(431, "the request has too many headers");
            return false;
        }
        request_.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    const std::size_t question = target.find('?');
    request_.path = decodePath(target.substr(0, question));
    if (question != std::string_view::npos) {
        auto query = parseQuery(target.substr(question + 1));
        if (!query) {
            refuse(400, "the query is malformed");
            return false;
        }
        request_.query = std::move(*query);
    }
    return true;
}

void HttpSession::readBody() {
    stream_.expires_after(std::chrono::seconds(limits_.bodySeconds));
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->onBody(error); });
}

void HttpSession::onBody(beast::error_code error) {
    if (error == http::error::body_limit) {
        refuse(413, "the request body is too large");
        return;
    }
    if (error == beast::error::timeout || error == boost::asio::error::eof ||
        error == http::error::partial_message || error == boost::asio::error::connection_reset) {
        return;
    }
    if (error) {
        refuse(400, "the request body is malformed");
        return;
    }
    stream_.expires_never();
    request_.body = std::move(parser_->get().body());
    const bool keepAlive = parser_->get().keep_alive();
    handler_.handle(request_, [self = shared_from_this(), keepAlive](ApiResponse answer) {
        self->answer(std::move(answer), keepAlive);
    });
}

void HttpSession::answer(ApiResponse answer, bool keepAlive) {
    // Counted before it is sent: whoever got the answer finds it in the metrics.
    handler_.answered(request_, answer.status, millisecondsSince(headRead_));
    respond(std::move(answer), keepAlive);
}

void HttpSession::refuse(int status, const std::string& reason) {
    ApiResponse answer;
    sendError(answer, status, reason);
    handler_.answered(request_, answer.status, millisecondsSince(headRead_));
    respond(std::move(answer), false);
}

void HttpSession::respond(ApiResponse answer, bool keepAlive) {
    response_ = serialize(answer, keepAlive);
    // Often on a store thread. Nothing else touches the socket while a request is handled,
    // so the answer goes out from here at once, without waiting for the I/O thread; what
    // does not fit the socket's buffer is written by the I/O thread.
    beast::error_code error;
    responseSent_ = stream_.socket().write_some(boost::asio::buffer(response_), error);
    if (error == boost::asio::error::would_block) {
        error = {};
    }
    boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this(), keepAlive, error] {
        self->finishWrite(error, keepAlive);
    });
}

std::string HttpSession::serialize(ApiResponse& answer, bool keepAlive) const {
    std::string bytes = "HTTP/1.1 " + std::to_string(answer.status) + " ";
    bytes += http::obsolete_reason(http::int_to_status(static_cast<unsigned>(answer.status)));
    bytes += "\r\n";
    for (const auto& [name, value] : answer.headers) {
        bytes += name;
        bytes += ": ";
        bytes += value;
        bytes += "\r\n";
    }
    if (!request_.requestId.empty()) {
        bytes += "X-Request-Id: ";
        bytes += request_.requestId;
        bytes += "\r\n";
    }
    if (!keepAlive) {
        bytes += "Connection: close\r\n";
    }
    bytes += "Content-Length: ";
    bytes += std::to_string(answer.body.size());
    bytes += "\r\n\r\n";
    if (request_.method != "HEAD") {
        bytes += answer.body;
    }
    return bytes;
}

void HttpSession::finishWrite(beast::error_code error, bool keepAlive) {
    if (error || responseSent_ == response_.size()) {
        onWritten(error, keepAlive);
        return;
    }
    stream_.expires_after(std::chrono::seconds(limits_.bodySeconds));
    boost::asio::async_write(
        stream_,
        boost::asio::buffer(response_.data() + responseSent_, response_.size() - responseSent_),
        [self = shared_from_this(), keepAlive](beast::error_code written, std::size_t) {
            self->onWritten(written, keepAlive);
        });
}

void HttpSession::onWritten(beast::error_code error, bool keepAlive) {
    response_.clear();
    response_.shrink_to_fit();
    if (error) {
        return;
    }
    if (!keepAlive) {
        lingerThenClose();
        return;
    }
    parser_.reset();
    if (buffer_.size() > 0) {
        readHeader();
    } else {
        awaitRequest();
    }
}

void HttpSession::lingerThenClose() {
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    parser_.reset();
    buffer_.clear();
    buffer_.shrink_to_fit();
    discarded_ = std::make_unique<std::array<char, 4096>>();
    stream_.expires_after(kLinger);
    discard();
}

void HttpSession::discard() {
    stream_.async_read_some(boost::asio::buffer(*discarded_),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (!error) {
                                    self->discard();
                                }
                            });
}

}  // namespace leap::cloud
