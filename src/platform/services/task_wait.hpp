#pragma once

#include "platform/engine/routine.hpp"
#include "platform/services/task.hpp"

namespace leap {

/// A routine's wait for `request`: checked once per frame, after `update`, until the
/// request finished, failed or was canceled. Write `co_await untilCompleted(task)`; the
/// awaiter keeps its own copy of the task.
template <class T>
detail::WaitAwaiter untilCompleted(const Task<T>& request) {
    // Built here rather than in the co_await expression: a lambda temporary that owns a
    // copy there is destroyed twice by GCC 12's coroutines.
    return waitUntil([request] { return request.isCompleted(); });
}

}  // namespace leap
