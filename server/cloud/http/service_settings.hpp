#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cloud/http/rate_limiter.hpp"
#include "cloud/http/service_log.hpp"

namespace leap::cloud {

/// What each connection may take before it is cut off or refused.
struct ConnectionLimits {
    /// Seconds from a request's first byte until its request line and headers are in.
    int headerSeconds = 10;
    /// Seconds to read a request's body, and to write an answer.
    int bodySeconds = 20;
    /// Seconds a kept-alive connection may wait for its next request.
    int idleSeconds = 60;
    /// Header fields in one request (431 above).
    std::size_t maxHeaderCount = 100;
    /// Bytes of the request line and headers together (431 above).
    std::size_t maxHeaderBytes = 16 * 1024;
    /// Bytes of the request target (414 above).
    std::size_t maxTargetBytes = 8 * 1024;
    /// Largest request body in any transfer encoding; a bigger one is refused with 413.
    std::size_t maxBodyBytes = 4096;
    /// Connections one address may hold open at once; trusted proxies may hold any number.
    std::size_t perAddress = 256;
};

/// How `leapling-cloud serve` listens and what it allows; the defaults suit one machine.
struct ServiceSettings {
    std::string host = "127.0.0.1";
    int port = 8787;  ///< 0 picks a free port
    /// Requests handled at once by the threads that talk to the store; more wait in a
    /// queue.
    int threads = 64;
    /// Threads that read and write every connection; 0 for one per core (2 to 16).
    int ioThreads = 0;
    /// Seconds a session token stays valid.
    long long sessionTtlSeconds = 30LL * 24 * 3600;
    /// Seconds a one-time sign-in code stays valid.
    long long codeTtlSeconds = 60;
    RateLimit perToken{50, 200};
    RateLimit perAddress{200, 400};
    /// Accounts one client address may make: one a minute on average, 20 at once.
    RateLimit newAccountsPerAddress{1.0 / 60, 20};
    ConnectionLimits connection;
    /// CIDR blocks of the reverse proxies whose X-Forwarded-For names the client.
    std::vector<std::string> trustedProxies;
    LogLevel logLevel = LogLevel::INFO;
    /// PostgreSQL connections kept open at most: two processes fit in PostgreSQL's
    /// default limit of 100.
    std::size_t databaseConnections = 48;
    /// Seconds a PostgreSQL call may take, connecting and waiting for a connection
    /// included, before the request is answered 503.
    long long databaseTimeoutSeconds = 5;
};

}  // namespace leap::cloud
