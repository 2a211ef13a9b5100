#pragma once

#include <atomic>
#include <cassert>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace leap {

/// Where an asynchronous request stands. Every state but `Running` is final.
enum class TaskStatus { Running, Done, Faulted, Canceled };

namespace detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
    std::mutex completing;
    std::atomic<TaskStatus> status = TaskStatus::Running;
    std::optional<TaskValue<T>> value;
    std::string error;

    /// Runs `fill` and publishes `final` once; false when the task had already ended.
    template <class Fill>
    bool complete(TaskStatus final, Fill&& fill) {
        const std::lock_guard lock(completing);
        if (status.load(std::memory_order_relaxed) != TaskStatus::Running) {
            return false;
        }
        fill(*this);
        status.store(final, std::memory_order_release);
        return true;
    }
};

}  // namespace detail

/// The game's side of an asynchronous service request (a cloud read or write, a sign-in,
/// an ad load). The request completes on a worker thread; the game only polls it, from a
/// routine on the frame loop (`co_await untilCompleted(task)`, task_wait.hpp),
/// and reads its result there. Copies share the one request. Once completed, a task never
/// changes again, so its result and error may be read without further care.
template <class T = void>
class Task {
public:
    using Value = detail::TaskValue<T>;

    TaskStatus status() const { return state_->status.load(std::memory_order_acquire); }
    /// True once the request finished, failed or was canceled.
    bool isCompleted() const { return status() != TaskStatus::Running; }
    bool isDone() const { return status() == TaskStatus::Done; }
    bool isFaulted() const { return status() == TaskStatus::Faulted; }
    bool isCanceled() const { return status() == TaskStatus::Canceled; }

    /// The failure's message once faulted; empty otherwise.
    const std::string& error() const {
        static const std::string none;
        return isFaulted() ? state_->error : none;
    }
    /// The answer of a request that is done. It is a programmer error to ask earlier.
    const Value& result() const requires(!std::is_void_v<T>) {
        assert(isDone() && "Task: result() of a request that is not done");
        return *state_->value;
    }

    /// A request answered at once, for backends that know the answer without asking.
    static Task fromResult(Value value) {
        Task task;
        task.state_->complete(TaskStatus::Done,
                              [&](auto& state) { state.value = std::move(value); });
        return task;
    }
    static Task fromResult() requires std::is_void_v<T> { return fromResult(Value{}); }
    /// A request that failed at once with `message`.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved inside the completion
    static Task fromError(std::string message) {
        Task task;
        task.state_->complete(TaskStatus::Faulted,
                              [&](auto& state) { state.error = std::move(message); });
        return task;
    }

private:
    template <class>
    friend class TaskCompletion;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

/// The backend's side of one request: completes its task exactly once, from any thread.
/// Later completions are ignored (they return false). A completion destroyed before it
/// completed cancels its task, so no routine waits for a request its backend dropped. It is
/// moved, not copied, to the worker that answers; a moved-from completion may not be used.
template <class T = void>
class TaskCompletion {
public:
    using Value = detail::TaskValue<T>;

    TaskCompletion() = default;
    TaskCompletion(TaskCompletion&&) noexcept = default;
    TaskCompletion& operator=(TaskCompletion&& other) noexcept {
        if (this != &other) {
            cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    TaskCompletion(const TaskCompletion&) = delete;
    TaskCompletion& operator=(const TaskCompletion&) = delete;
    ~TaskCompletion() { cancel(); }

    /// The task the game polls.
    Task<T> task() const { return Task<T>(state_); }

    bool succeed(Value value) {
        return state_ != nullptr && state_->complete(TaskStatus::Done, [&](auto& state) {
            state.value = std::move(value);
        });
    }
    bool succeed() requires std::is_void_v<T> { return succeed(Value{}); }
    /// Fails the request with a message a person can act on.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved inside the completion
    bool fail(std::string message) {
        return state_ != nullptr && state_->complete(TaskStatus::Faulted, [&](auto& state) {
            state.error = std::move(message);
        });
    }
    bool cancel() {
        return state_ != nullptr && state_->complete(TaskStatus::Canceled, [](auto&) {});
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

}  // namespace leap
