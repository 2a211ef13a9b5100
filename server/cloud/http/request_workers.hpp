#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace leap::cloud {

/// The threads that run requests which may block on the store, so the I/O threads never
/// wait for a database. Jobs run in the order they came; the queue is bounded.
class RequestWorkers final {
public:
    using Job = std::function<void()>;

    /// Starts `threads` workers that take at most `queueLimit` waiting jobs.
    RequestWorkers(int threads, std::size_t queueLimit);
    RequestWorkers(const RequestWorkers&) = delete;
    RequestWorkers& operator=(const RequestWorkers&) = delete;
    /// Runs the jobs still queued, then joins the workers.
    ~RequestWorkers();

    /// Queues a job; false (and the job dropped) when the queue is full or closed.
    bool post(Job job);
    /// Refuses new jobs, lets the queued ones run and waits for the workers.
    void finish();

    std::size_t queued() const;
    std::size_t busy() const;

private:
    void work();

    const std::size_t queueLimit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::size_t busy_ = 0;
    bool closed_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace leap::cloud
