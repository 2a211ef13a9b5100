#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine/small_object_pool.hpp"

namespace leap {

class Component;
class RoutineScheduler;

/// What a suspended routine is waiting for. Each kind is checked in its own phase of the
/// frame: game and real-time waits, predicates and next-frame waits after `update`,
/// fixed-step waits after each physics step, end-of-frame waits after rendering.
struct RoutineWait {
    enum class Kind {
        None,
        GameSeconds,
        RealSeconds,
        Until,
        While,
        NextFrame,
        EndOfFrame,
        FixedStep,
        Child
    };
    Kind kind = Kind::None;
    /// The length of a timed wait as asked; `wakeAt` is set from it when the routine
    /// suspends.
    float seconds = 0.0f;
    double wakeAt = 0.0;
    std::function<bool()> predicate;
    std::uint64_t frame = 0;
    std::uint64_t fixedStep = 0;
    std::uint64_t child = 0;
};

/// A routine: a coroutine that runs on the frame loop, suspended by the awaitables below.
/// Write it as a member function returning `Routine` and start it with
/// `Component::startRoutine`. It runs at once up to its first wait. It ends when it returns,
/// is stopped, its owner is destroyed or its owner's object becomes inactive.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::uint64_t id = 0;
        /// The scheduler that runs the routine, set when it is started.
        RoutineScheduler* scheduler = nullptr;

        // Routine frames are made and dropped all the time; their memory is recycled.
        static void* operator new(std::size_t bytes) { return SmallObjectPool::allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            SmallObjectPool::deallocate(frame, bytes);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    /// Gives the coroutine frame to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine starts it as a child of the awaiting routine (same owner) and
    /// resumes the parent when the child has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready();
        bool await_suspend(Handle parent);
        void await_resume() const {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

/// Identifies a started routine, for `Component::stopRoutine`. Zero is no routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

/// Hands its wait to the routine's scheduler, which fills in the due time and frame.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

}  // namespace detail

/// Waits `seconds` of game time: frozen while the time scale is 0, twice as fast at 2.
/// Right after another timed wait (or inside a due delayed call) it counts from when that
/// one fell due, not from the later frame it resumed on, so a loop of waits lasts exactly
/// its stated total.
detail::WaitAwaiter waitForSeconds(float seconds);
/// Waits `seconds` of real time, whatever the time scale; follows on like `waitForSeconds`.
detail::WaitAwaiter waitForSecondsRealtime(float seconds);
/// Resumes on the first check, once per frame after `update`, where `predicate` is true.
/// @warning GCC 12 destroys a lambda written inside a `co_await` expression twice, which
/// corrupts what it captured by value (a `Ref`, a `Task`, a string). Name such a predicate
/// first: `const auto answered = [task] { return task.isCompleted(); };` then
/// `co_await waitUntil(answered);`. scripts/check-sources refuses the short form.
detail::WaitAwaiter waitUntil(std::function<bool()> predicate);
/// Resumes on the first check where `predicate` is false.
detail::WaitAwaiter waitWhile(std::function<bool()> predicate);
/// Resumes after `update` of the next frame.
detail::WaitAwaiter nextFrame();
/// Resumes after this frame has been rendered.
detail::WaitAwaiter endOfFrame();
/// Resumes after the next physics step.
detail::WaitAwaiter fixedStep();

}  // namespace leap
