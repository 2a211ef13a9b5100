#include "cloud/store/postgres_deadlines.hpp"

#include <sys/socket.h>

namespace leap::cloud {

PostgresDeadlines::PostgresDeadlines() : thread_([this] { loop(); }) {}

PostgresDeadlines::~PostgresDeadlines() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

PostgresDeadlines::Watch::Watch(PostgresDeadlines& owner, int socket, Clock::time_point deadline)
    : owner_(owner) {
    bool wasIdle = false;
    {
        std::lock_guard lock(owner_.mutex_);
        wasIdle = owner_.entries_.empty();
        id_ = owner_.nextId_++;
        owner_.entries_.emplace(id_, Entry{socket, deadline, false});
    }
    // Every call gets the same allowance, so a new deadline never comes before the ones
    // the loop already waits for: only a loop with nothing to wait for needs waking.
    if (wasIdle) {
        owner_.changed_.notify_one();
    }
}

PostgresDeadlines::Watch::~Watch() {
    std::lock_guard lock(owner_.mutex_);
    owner_.entries_.erase(id_);
}

bool PostgresDeadlines::Watch::expired() const {
    std::lock_guard lock(owner_.mutex_);
    const auto found = owner_.entries_.find(id_);
    return found != owner_.entries_.end() && found->second.expired;
}

void PostgresDeadlines::loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        auto next = Clock::time_point::max();
        const auto now = Clock::now();
        for (auto& [id, entry] : entries_) {
            if (entry.expired) {
                continue;
            }
            if (entry.deadline <= now) {
                // Under the lock: the watch, and so the socket, is still alive.
                ::shutdown(entry.socket, SHUT_RDWR);
                entry.expired = true;
            } else if (entry.deadline < next) {
                next = entry.deadline;
            }
        }
        if (next == Clock::time_point::max()) {
            changed_.wait(lock);
        } else {
            changed_.wait_until(lock, next);
        }
    }
}

}  // namespace leap::cloud
