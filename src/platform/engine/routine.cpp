/*
 * Builds the awaitables a routine suspends on. Each factory only fills in a kind plus a length or
 * predicate; on co_await, await_suspend passes that wait to the scheduler, which stamps it. A
 * timed wait therefore counts from its co_await, not from the call that made it.
 */
#include "platform/engine/routine.hpp"

#include "platform/engine/routine_scheduler.hpp"

namespace leap {

namespace {

detail::WaitAwaiter makeWait(RoutineWait::Kind kind, float seconds = 0.0f) {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.seconds = seconds;
    return awaiter;
}

}  // namespace

// Needs the promise's scheduler pointer, which RoutineScheduler::start sets before the first
// resume; the initial suspend keeps the body from reaching a wait earlier.
void detail::WaitAwaiter::await_suspend(Routine::Handle handle) {
    handle.promise().scheduler->suspend(handle.promise(), std::move(wait));
}

detail::WaitAwaiter waitForSeconds(float seconds) {
    return makeWait(RoutineWait::Kind::GameSeconds, seconds);
}

detail::WaitAwaiter waitForSecondsRealtime(float seconds) {
    return makeWait(RoutineWait::Kind::RealSeconds, seconds);
}

detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
    detail::WaitAwaiter awaiter = makeWait(RoutineWait::Kind::Until);
    awaiter.wait.predicate = std::move(predicate);
    return awaiter;
}

detail::WaitAwaiter waitWhile(std::function<bool()> predicate) {
    detail::WaitAwaiter awaiter = makeWait(RoutineWait::Kind::While);
    awaiter.wait.predicate = std::move(predicate);
    return awaiter;
}

detail::WaitAwaiter nextFrame() {
    return makeWait(RoutineWait::Kind::NextFrame);
}
detail::WaitAwaiter endOfFrame() {
    return makeWait(RoutineWait::Kind::EndOfFrame);
}
detail::WaitAwaiter fixedStep() {
    return makeWait(RoutineWait::Kind::FixedStep);
}

}  // namespace leap
