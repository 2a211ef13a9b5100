#pragma once

#include <cstddef>
#include <string>

#include "cloud/http/rate_limiter.hpp"

namespace leap::cloud {

/// How `leapling-cloud serve` listens and what it allows; the defaults suit one machine.
struct ServiceSettings {
    std::string host = "127.0.0.1";
    int port = 8787;  ///< 0 picks a free port
    /// Requests handled at once; more wait for a free thread.
    int threads = 64;
    /// Seconds a session token stays valid.
    long long sessionTtlSeconds = 30LL * 24 * 3600;
    /// Seconds a one-time sign-in code stays valid.
    long long codeTtlSeconds = 60;
    RateLimit perToken{50, 200};
    RateLimit perAddress{200, 400};
    /// Accounts one client address may make: one a minute on average, 20 at once.
    RateLimit newAccountsPerAddress{1.0 / 60, 20};
    /// Largest request body; a bigger one is refused with 413.
    std::size_t maxBodyBytes = 4096;
    /// PostgreSQL connections kept open at most: two processes fit in PostgreSQL's
    /// default limit of 100.
    std::size_t databaseConnections = 48;
    /// Seconds a PostgreSQL call may take, connecting and waiting for a connection
    /// included, before the request is answered 503.
    long long databaseTimeoutSeconds = 5;
};

}  // namespace leap::cloud
