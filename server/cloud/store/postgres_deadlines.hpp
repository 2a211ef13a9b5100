#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace leap::cloud {

/// Ends the database calls that outlive their deadline. A server that stopped answering
/// (stalled, or cut off without a reset) leaves a call blocked in a read that no statement
/// timeout reaches, since the server itself would have to send it; past the deadline the
/// socket is shut down, the read fails at once and the caller sees a broken connection.
class PostgresDeadlines final {
public:
    using Clock = std::chrono::steady_clock;

    PostgresDeadlines();
    ~PostgresDeadlines();
    PostgresDeadlines(const PostgresDeadlines&) = delete;
    PostgresDeadlines& operator=(const PostgresDeadlines&) = delete;

    /// Watches one call on a socket from its making to its end.
    class Watch final {
    public:
        Watch(PostgresDeadlines& owner, int socket, Clock::time_point deadline);
        /// Stops watching; after it the socket is never touched.
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

        /// True when the deadline passed and the socket was shut down.
        bool expired() const;

    private:
        PostgresDeadlines& owner_;
        std::uint64_t id_ = 0;
    };

private:
    struct Entry {
        int socket = -1;
        Clock::time_point deadline;
        bool expired = false;
    };

    void loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::uint64_t, Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace leap::cloud
