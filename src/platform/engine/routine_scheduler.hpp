#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class Component;
struct TimeState;

/// Owns every running routine of a world and resumes each one in the frame phase its
/// wait belongs to.
class RoutineScheduler final {
public:
    enum class Phase { AfterUpdate, AfterFixedStep, EndOfFrame };

    explicit RoutineScheduler(TimeState& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs `routine` at once up to its first wait; returns no handle if it finished.
    RoutineHandle start(Component& owner, Routine::Handle routine, std::uint64_t parent = 0);
    void stop(RoutineHandle handle);
    /// Stops every routine owned by `owner`.
    void stopAll(const Component& owner);
    /// Resumes every routine whose wait is satisfied in `phase`.
    void resume(Phase phase);

    bool isRunning(RoutineHandle handle) const;
    std::size_t count() const;

    /// Suspends the routine of `promise` on `wait`, stamping it with the frame, the fixed
    /// step and, for a timed wait, its due time. Called from the awaitables only.
    void suspend(Routine::promise_type& promise, RoutineWait wait) const;
    /// Suspends the running routine `parent` until `child`, started now as its child with the
    /// same owner, has finished; false when the child finished at once, so the parent goes
    /// straight on. Called from `co_await` of a routine only.
    bool awaitChild(Routine::Handle parent, Routine::Handle child);

private:
    struct Entry {
        static void* operator new(std::size_t bytes) { return SmallObjectPool::allocate(bytes); }
        static void operator delete(void* entry, std::size_t bytes) noexcept {
            SmallObjectPool::deallocate(entry, bytes);
        }

        std::uint64_t id = 0;
        Routine::Handle handle;
        Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerToken;
        std::uint64_t parent = 0;
        std::uint64_t suspendedInPass = 0;
        bool running = false;
        bool stopped = false;
    };

    /// The due times a resumed routine's new timers count from (see `TimeState`).
    struct TimerOrigin {
        std::optional<double> gameDue;
        std::optional<double> realDue;
    };

    Entry* find(std::uint64_t id) const;
    bool ready(const Entry& entry, Phase phase) const;
    /// Resumes the routine with `origin` as the time its new timers count from.
    void run(Entry& entry, TimerOrigin origin);
    void finish(std::uint64_t id, TimerOrigin origin);
    void sweep();

    TimeState& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // The owner of the routine being run, for the children it starts.
    Component* runningOwner_ = nullptr;
    std::uint64_t nextId_ = 1;
    std::uint64_t pass_ = 1;
    int depth_ = 0;
};

}  // namespace leap
