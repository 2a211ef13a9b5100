/*
 * Alternates a timed wait with a run of the work on one thread, until the destructor raises a
 * flag, wakes the wait and joins.
 */
#include "cloud/store/periodic_work.hpp"

namespace leap::cloud {

// The thread starts last, once the members `loop` uses exist; the first run comes after one full
// period.
PeriodicWork::PeriodicWork(std::chrono::milliseconds period, std::function<void()> work)
    : period_(period), work_(std::move(work)), thread_([this] { loop(); }) {}

PeriodicWork::~PeriodicWork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void PeriodicWork::loop() {
    std::unique_lock lock(mutex_);
    while (!stop_.wait_for(lock, period_, [this] { return stopping_; })) {
        // Unlocked during the work, so the destructor can set the flag without waiting for the
        // run.
        lock.unlock();
        work_();
        lock.lock();
    }
}

}  // namespace leap::cloud
