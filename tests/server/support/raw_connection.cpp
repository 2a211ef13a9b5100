/*
 * A bare TCP client for tests that need control over the bytes and the connection itself. Sent
 * bytes go out as given; received bytes collect in a buffer that outlives each read, from which
 * whole answers are cut one at a time. Every wait is measured against a deadline fixed at the
 * start of the call, so slow trickles of data cannot extend it.
 */
#include "server/support/raw_connection.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace leap::test {

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Never negative, because poll would take that as waiting without end.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

std::string RawAnswer::header(const std::string& name) const {
    // Starting at the first line break skips the status line.
    std::size_t at = head.find("\r\n");
    while (at != std::string::npos && at + 2 < head.size()) {
        const std::size_t end = head.find("\r\n", at + 2);
        // The last line has no break after it, so end is npos; substr then stops at the end of the
        // text, and the loop ends.
        const std::string line = head.substr(at + 2, end - at - 2);
        const std::size_t colon = line.find(':');
        // Comparing the colon's position with the name's length rules out prefixes: "Content" does
        // not match "Content-Length". Case is ignored.
        if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), colon) == 0) {
            const std::size_t value = line.find_first_not_of(' ', colon + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
        at = end;
    }
    return {};
}

RawConnection::RawConnection(int port, const std::string& from) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << "cannot connect from " << from;
}

RawConnection::~RawConnection() {
    ::close(socket_);
}

bool RawConnection::send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error return instead of a SIGPIPE that would end the test.
        const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool RawConnection::readable() {
    pollfd ready{socket_, POLLIN, 0};
    // A timeout of 0 only asks and does not wait. A connection closed by the peer counts as
    // readable too.
    return ::poll(&ready, 1, 0) > 0;
}

std::optional<RawAnswer> RawConnection::read(std::chrono::milliseconds timeout, bool toHead) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // The buffer is searched before the socket is waited on, since an earlier read may have
        // received the next answer already.
        const std::size_t headEnd = pending_.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            RawAnswer answer;
            answer.head = pending_.substr(0, headEnd);
            // In "HTTP/1.1 200 OK" the version and the space take 9 characters, so the three
            // digits start at index 9.
            answer.status = std::stoi(answer.head.substr(9, 3));
            const std::string length = answer.header("Content-Length");
            // An answer to a HEAD request may state a length without sending a body; waiting for
            // one would run into the timeout.
            const std::size_t bodyBytes = length.empty() || toHead ? 0 : std::stoul(length);
            // The 4 is the blank line's "\r\n\r\n": a head of 100 bytes and a body of 20 need 124.
            // What follows stays in the buffer for the next read.
            if (pending_.size() >= headEnd + 4 + bodyBytes) {
                answer.body = pending_.substr(headEnd + 4, bodyBytes);
                pending_.erase(0, headEnd + 4 + bodyBytes);
                return answer;
            }
        }
        pollfd ready{socket_, POLLIN, 0};
        if (::poll(&ready, 1, remainingMs(deadline)) <= 0) {
            return std::nullopt;
        }
        char buffer[16384];
        const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return std::nullopt;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

bool RawConnection::closedWithin(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pollfd ready{socket_, POLLIN, 0};
        if (::poll(&ready, 1, remainingMs(deadline)) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
        // 0 is an orderly close and a negative result an error such as a reset; both count as
        // closed. Data that arrives before is dropped, not kept for read.
        if (n <= 0) {
            return true;
        }
    }
}

}  // namespace leap::test
