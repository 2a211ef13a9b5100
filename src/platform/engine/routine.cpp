/*
 * Builds the awaiters that routines suspend on. Each stamps the current world's counters into a
 * RoutineWait through makeWait and adds a wake time or predicate where its kind needs one; on
 * co_await the wait moves into the routine's promise, where the scheduler tests it. Clocks are
 * read when the function is called, not when its result is awaited.
 */
#include "platform/engine/routine.hpp"

#include "platform/engine/world.hpp"

namespace leap {

namespace {

detail::WaitAwaiter makeWait(RoutineWait::Kind kind) {
    const TimeState& time = World::current().timeState();
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.frame = time.frameCount;
    awaiter.wait.fixedStep = time.fixedStepCount;
    return awaiter;
}

}  // namespace

// Zero or negative seconds still suspend, since the awaiter is never ready at once; the routine
// goes on in a later pass.
detail::WaitAwaiter waitForSeconds(float seconds) {
    detail::WaitAwaiter awaiter = makeWait(RoutineWait::Kind::GameSeconds);
    awaiter.wait.wakeAt = World::current().timeState().gameTimerOrigin() + seconds;
    return awaiter;
}

detail::WaitAwaiter waitForSecondsRealtime(float seconds) {
    detail::WaitAwaiter awaiter = makeWait(RoutineWait::Kind::RealSeconds);
    awaiter.wait.wakeAt = World::current().timeState().realTimerOrigin() + seconds;
    return awaiter;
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
