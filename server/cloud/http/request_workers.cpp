#include "cloud/http/request_workers.hpp"

namespace leap::cloud {

RequestWorkers::RequestWorkers(int threads, std::size_t queueLimit) : queueLimit_(queueLimit) {
    threads_.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

RequestWorkers::~RequestWorkers() {
    finish();
}

bool RequestWorkers::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (closed_ || jobs_.size() >= queueLimit_) {
            return false;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void RequestWorkers::finish() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

std::size_t RequestWorkers::queued() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

std::size_t RequestWorkers::busy() const {
    std::lock_guard lock(mutex_);
    return busy_;
}

void RequestWorkers::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        job();
        lock.lock();
        --busy_;
    }
}

}  // namespace leap::cloud
