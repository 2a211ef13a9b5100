/*
 * Runs coroutines on the frame loop by keeping one entry per routine and resuming it when its wait
 * is met in the right phase. start and resume both go through run, which resumes the coroutine
 * and, if it has ended, calls finish to carry on a parent waiting for it. Routines may start or
 * stop others while they run, so entries are only marked stopped at first, and sweep frees them
 * once depth_ is back to zero.
 */
#include "platform/engine/routine_scheduler.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"

namespace leap {

namespace {

// Frame times are summed in floats; a wait of exactly n frames must not slip by one.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

// Rethrows to learn the exception's type. Returning from here takes the coroutine to its final
// suspend point, so run sees it as done and an awaiting parent resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        logError(std::string("engine: a routine threw and was ended: ") + error.what());
    } catch (...) {
        logError("engine: a routine threw and was ended");
    }
}

bool Routine::ChildAwaiter::await_ready() {
    // Awaiting an empty routine does not suspend the parent at all.
    return !child;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    return parent.promise().scheduler->awaitChild(parent, child);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry->handle) {
            entry->handle.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine::Handle routine,
                                      std::uint64_t parent) {
    if (!routine) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = routine;
    entry->owner = &owner;
    entry->ownerToken = owner.lifeToken();
    entry->parent = parent;
    routine.promise().id = entry->id;
    routine.promise().scheduler = this;
    const std::uint64_t id = entry->id;
    // Entries are held by pointer so that growing the vector, even from inside a running routine,
    // leaves the Entry references held by run and resume valid.
    entries_.push_back(std::move(entry));
    // A routine started while a timer is served counts from that timer's due time too.
    run(*entries_.back(), {time_.servingGameDue, time_.servingRealDue});
    // Looked up by id because a routine that ended at once may already have been swept, and its
    // entry freed with it.
    return find(id) != nullptr ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::suspend(Routine::promise_type& promise, RoutineWait wait) const {
    wait.frame = time_.frameCount;
    wait.fixedStep = time_.fixedStepCount;
    if (wait.kind == RoutineWait::Kind::GameSeconds) {
        // The origin is the due time being served, if there is one. A wait due at 10.0 that
        // resumes on a frame at 10.013 makes a following 0.5 s wait due at 10.5, not 10.513.
        wait.wakeAt = time_.gameTimerOrigin() + wait.seconds;
    } else if (wait.kind == RoutineWait::Kind::RealSeconds) {
        wait.wakeAt = time_.realTimerOrigin() + wait.seconds;
    }
    promise.wait = std::move(wait);
}

// Must be called from inside run, which sets runningOwner_. The parent still counts as running
// here, so a child that finishes at once does not resume it through finish; start then returns no
// handle, and the false result lets the parent continue without suspending.
bool RoutineScheduler::awaitChild(Routine::Handle parent, Routine::Handle child) {
    parent.promise().wait = RoutineWait{};
    parent.promise().wait.kind = RoutineWait::Kind::Child;
    const RoutineHandle started = start(*runningOwner_, child, parent.promise().id);
    parent.promise().wait.child = started.id;
    return static_cast<bool>(started);
}

RoutineScheduler::Entry* RoutineScheduler::find(std::uint64_t id) const {
    for (const auto& entry : entries_) {
        if (entry->id == id && !entry->stopped) {
            return entry.get();
        }
    }
    return nullptr;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (Entry* entry = find(handle.id)) {
        entry->stopped = true;
        for (auto& other : entries_) {
            if (other->parent == entry->id) {
                stop({other->id});
            }
        }
    }
    sweep();
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (auto& entry : entries_) {
        // This catches children too, since awaitChild gives them their parent's owner.
        if (entry->owner == &owner) {
            entry->stopped = true;
        }
    }
    sweep();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return find(handle.id) != nullptr;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

bool RoutineScheduler::ready(const Entry& entry, Phase phase) const {
    // A routine that ran in this pass is not ready again until the next one, so each gets at most
    // one turn from the loop in resume, even if its new wait is already met.
    if (entry.stopped || entry.running || entry.suspendedInPass >= pass_) {
        return false;
    }
    const RoutineWait& wait = entry.handle.promise().wait;
    using Kind = RoutineWait::Kind;
    switch (wait.kind) {
        case Kind::None:
            return phase == Phase::AfterUpdate;
        case Kind::GameSeconds:
            return phase == Phase::AfterUpdate && time_.time + kTimeTolerance >= wait.wakeAt;
        case Kind::RealSeconds:
            return phase == Phase::AfterUpdate &&
                   time_.unscaledTime + kTimeTolerance >= wait.wakeAt;
        case Kind::Until:
            return phase == Phase::AfterUpdate && wait.predicate();
        case Kind::While:
            return phase == Phase::AfterUpdate && !wait.predicate();
        case Kind::NextFrame:
            return phase == Phase::AfterUpdate && time_.frameCount > wait.frame;
        case Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Kind::FixedStep:
            return phase == Phase::AfterFixedStep && time_.fixedStepCount > wait.fixedStep;
        case Kind::Child:
            // A parent is resumed by finish, not by polling.
            return false;
    }
    return false;
}

// Sets the owner and timer origin for the code the routine runs, then restores the previous
// values, because runs nest when a routine starts another. While depth_ is raised nothing is
// swept, so the entry outlives the resume even if the routine stops itself.
void RoutineScheduler::run(Entry& entry, TimerOrigin origin) {
    Component* outerOwner = runningOwner_;
    const TimerOrigin outerOrigin{time_.servingGameDue, time_.servingRealDue};
    runningOwner_ = entry.owner;
    time_.servingGameDue = origin.gameDue;
    time_.servingRealDue = origin.realDue;
    ++depth_;
    entry.running = true;
    const std::uint64_t id = entry.id;
    Routine::Handle handle = entry.handle;
    handle.resume();
    entry.running = false;
    entry.suspendedInPass = pass_;
    --depth_;
    runningOwner_ = outerOwner;
    time_.servingGameDue = outerOrigin.gameDue;
    time_.servingRealDue = outerOrigin.realDue;
    if (handle.done()) {
        // A parent awaiting this routine goes on from where the routine's last timer fell due.
        finish(id, origin);
    }
    sweep();
}

void RoutineScheduler::finish(std::uint64_t id, TimerOrigin origin) {
    Entry* entry = nullptr;
    // Searches directly because find skips stopped entries.
    for (auto& candidate : entries_) {
        if (candidate->id == id) {
            entry = candidate.get();
        }
    }
    if (entry == nullptr || entry->stopped) {
        return;
    }
    entry->stopped = true;
    const std::uint64_t parent = entry->parent;
    if (parent == 0) {
        return;
    }
    // The parent goes on only if it is suspended on this very child. One that is still running is
    // inside awaitChild and continues through its return value.
    if (Entry* waiting = find(parent);
        waiting != nullptr && !waiting->running &&
        waiting->handle.promise().wait.kind == RoutineWait::Kind::Child &&
        waiting->handle.promise().wait.child == id) {
        waiting->handle.promise().wait = {};
        run(*waiting, origin);
    }
}

void RoutineScheduler::resume(Phase phase) {
    ++pass_;
    ++depth_;
    // Routines started during this pass are appended and skipped (suspendedInPass).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        // Checked before anything else so that a routine whose owner has been destroyed is never
        // resumed; the sweep at the end frees it.
        if (!entry.ownerToken->alive) {
            entry.stopped = true;
            continue;
        }
        if (ready(entry, phase)) {
            RoutineWait& wait = entry.handle.promise().wait;
            TimerOrigin origin;
            if (wait.kind == RoutineWait::Kind::GameSeconds) {
                origin.gameDue = wait.wakeAt;
            } else if (wait.kind == RoutineWait::Kind::RealSeconds) {
                origin.realDue = wait.wakeAt;
            }
            // Cleared before the run, since the routine stores its next wait in the same place;
            // the due time has already been copied to origin.
            wait = {};
            run(entry, origin);
        }
    }
    --depth_;
    sweep();
}

// Does nothing while a routine or a pass is active, because destroying a frame or shifting
// entries_ would pull them from under the callers; the outermost run or resume sweeps on its way
// out.
void RoutineScheduler::sweep() {
    if (depth_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
        if (!entry->stopped || entry->running) {
            return false;
        }
        entry->handle.destroy();
        return true;
    });
}

}  // namespace leap
