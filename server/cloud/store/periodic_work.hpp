#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace leap::cloud {

/// Runs one piece of housekeeping on a thread of its own, every `period` of real time,
/// until the object goes (a run under way finishes first). The work must catch its own
/// failures; the next run comes all the same.
class PeriodicWork final {
public:
    PeriodicWork(std::chrono::milliseconds period, std::function<void()> work);
    ~PeriodicWork();
    PeriodicWork(const PeriodicWork&) = delete;
    PeriodicWork& operator=(const PeriodicWork&) = delete;

private:
    void loop();

    std::chrono::milliseconds period_;
    std::function<void()> work_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace leap::cloud
