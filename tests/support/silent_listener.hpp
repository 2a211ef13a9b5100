#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace leap::test {

/// A loopback port that takes connections into its queue and never answers: a service that
/// hangs, so every request sent to it stays in flight until its client gives up.
class SilentListener final {
public:
    SilentListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 64) != 0) {
            std::perror("no loopback port to listen on");
            std::abort();
        }
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentListener() { ::close(socket_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    const std::string& address() const { return address_; }

private:
    int socket_ = -1;
    std::string address_;
};

}  // namespace leap::test
