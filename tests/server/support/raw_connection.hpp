#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace leap::test {

/// One answer read off a raw connection.
struct RawAnswer {
    int status = 0;
    std::string head;  ///< the status line and headers
    std::string body;

    /// The value of a header ("" when absent); the name compares without case.
    std::string header(const std::string& name) const;
};

/// A TCP connection to the service that sends exactly the bytes a test gives it, as a
/// faulty or hostile client would, from any loopback address.
class RawConnection final {
public:
    /// Connects to 127.0.0.1:port from `from` (any address of 127.0.0.0/8). Fails the
    /// test when it cannot.
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Sends everything; false once the service has closed or reset the connection.
    bool send(const std::string& bytes);
    /// The next answer (a Content-Length body, none after HEAD), or nothing when none comes
    /// in time.
    std::optional<RawAnswer> read(std::chrono::milliseconds timeout = std::chrono::seconds(5),
                                  bool toHead = false);
    /// True when the service closes the connection within the time.
    bool closedWithin(std::chrono::milliseconds timeout);
    /// True when an answer or the end of the connection is waiting to be read.
    bool readable();

private:
    int socket_ = -1;
    std::string pending_;
};

}  // namespace leap::test
