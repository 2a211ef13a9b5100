#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Client;
}

namespace leap {

/// A few threads that send HTTP requests to one service, each over its own keep-alive
/// connection (TCP_NODELAY on), taking queued jobs in order of arrival. Every connection
/// has a socket timeout: a request that gets no answer for that long fails, so a hung
/// service never holds a worker for good.
class HttpWorkerPool final {
public:
    /// A request to send on a worker's connection. It must report its own outcome.
    using Job = std::function<void(httplib::Client&)>;

    /// `address` is "http://host:port" (or https); `workers` at least 1.
    HttpWorkerPool(std::string address, int workers, std::chrono::milliseconds timeout);
    /// Stops the pool (see `stop`).
    ~HttpWorkerPool();
    HttpWorkerPool(const HttpWorkerPool&) = delete;
    HttpWorkerPool& operator=(const HttpWorkerPool&) = delete;

    /// Queues `job`; returns at once; dropped once the pool is stopped. Any thread.
    void post(Job job);
    /// Drops the jobs still queued (their owners see them canceled), aborts the requests
    /// under way and waits for the workers. An owner whose state the jobs read stops the
    /// pool before that state goes. Not from a worker.
    void stop();
    /// Blocks until every job posted so far has run to its end, or `limit` passed (false).
    /// Any thread but a worker's.
    bool waitUntilIdle(std::chrono::milliseconds limit);

    const std::string& address() const { return address_; }
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    void work(httplib::Client& connection);

    std::string address_;
    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    /// Jobs queued or under way.
    int busy_ = 0;
    bool stopping_ = false;
    std::atomic<int> running_ = 0;
    std::vector<std::unique_ptr<httplib::Client>> connections_;
    std::vector<std::thread> workers_;
};

}  // namespace leap
