/*
 * Runs posted jobs on a fixed set of threads, each tied to one connection for its whole life.
 * `post` puts a job in `queue_` and raises `busy_`, `work` takes it and lowers `busy_` once it has
 * run, and `waitUntilIdle` watches that count. `mutex_` guards queue, count and `stopping_`; the
 * destructor goes through `stop`.
 */
#include "platform/services/http_worker_pool.hpp"

#include <httplib.h>
#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <utility>

namespace leap {

HttpWorkerPool::HttpWorkerPool(std::string address, int workers, std::chrono::milliseconds timeout)
    : address_(std::move(address)), timeout_(timeout) {
    // Splits the timeout into whole seconds and leftover microseconds: 1500 ms becomes 1 s and
    // 500000 µs.
    const auto seconds = static_cast<time_t>(timeout.count() / 1000);
    const auto micros = static_cast<time_t>((timeout.count() % 1000) * 1000);
    for (int i = 0; i < std::max(workers, 1); ++i) {
        auto connection = std::make_unique<httplib::Client>(address_);
        connection->set_keep_alive(true);
        connection->set_tcp_nodelay(true);
        connection->set_connection_timeout(seconds, micros);
        connection->set_read_timeout(seconds, micros);
        connection->set_write_timeout(seconds, micros);
        connections_.push_back(std::move(connection));
    }
    // Set before any thread starts, so `stop` cannot read zero while a worker is still on its way
    // in.
    running_ = static_cast<int>(connections_.size());
    for (const auto& connection : connections_) {
        workers_.emplace_back([this, client = connection.get()] { work(*client); });
    }
}

HttpWorkerPool::~HttpWorkerPool() {
    stop();
}

void HttpWorkerPool::stop() {
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // The swap lets the dropped jobs be destroyed outside the lock. They never lower `busy_`,
        // so waiters are released by `stopping_` instead.
        dropped.swap(queue_);
    }
    wake_.notify_all();
    idle_.notify_all();
    // A worker may begin its request just after a stop, so stop until every worker is out.
    while (running_.load() > 0) {
        for (const auto& connection : connections_) {
            connection->stop();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void HttpWorkerPool::post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        queue_.push_back(std::move(job));
        ++busy_;
    }
    wake_.notify_one();
}

bool HttpWorkerPool::waitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return busy_ == 0 || stopping_; });
}

void HttpWorkerPool::work(httplib::Client& connection) {
    // A request aborted by `stop` (or a service gone away) writes to a closed socket; that is
    // a failed request, so SIGPIPE, which would end the whole game, is blocked on the workers.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                --running_;
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so other workers and `post` carry on meanwhile. An exception
        // leaving the job would end the process.
        job(connection);
        {
            const std::lock_guard lock(mutex_);
            --busy_;
        }
        idle_.notify_all();
    }
}

}  // namespace leap
