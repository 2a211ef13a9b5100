/*
 * Drives a game session with random actions and watches the log for errors. Each turn of the run
 * picks an action, lets some frames pass, then reads and replaces the log capture, so an error is
 * charged to the action that caused it. One random generator makes the choices, so adding,
 * dropping or reordering a draw changes what a seed plays. The clock and the data directory
 * outlive a session, and a restarted game therefore finds its earlier saves and the moved time.
 */
#include "app/monkey.hpp"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/app/application.hpp"
#include "platform/engine/log.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/selectable.hpp"

namespace leap {

namespace {

/// Actions remembered for the report of a fault.
constexpr std::size_t kRecentActions = 12;
/// Longest text of a warning kept for the closing list.
constexpr std::size_t kWarningLength = 100;
constexpr int kSecondsPerDay = 86'400;

// The X characters are replaced in place by mkdtemp, which is why the pattern is a writable
// string. An empty path reports failure, and the run turns that into exit code 1.
std::filesystem::path makeFreshDataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "leapling-monkey-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

}  // namespace

Monkey::Monkey(const AppOptions& options) : options_(options), random_(options.seed.value_or(1)) {
    // A fixed first moment, so a seed plays the same days whenever it is run.
    clock_->set(Clock::ticksFromDate(2030, 1, 1, 12));
    if (options_.freshDataDir) {
        options_.dataDir = makeFreshDataDir();
    }
}

Monkey::~Monkey() {
    // The session goes first because its destructor still waits for saved values to reach the
    // disk; the directory must exist until then. Only a directory made here is removed, not one
    // the options named.
    session_.reset();
    if (options_.freshDataDir && !options_.dataDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(options_.dataDir, ignored);
    }
}

int Monkey::run(long actions) {
    if (options_.dataDir.empty()) {
        std::fputs("leapling: monkey: cannot make a data directory in the temporary folder\n",
                   stderr);
        return 1;
    }
    // One capture per action, so looking at what an action logged costs the same at the
    // last action as at the first.
    std::optional<LogCapture> log;
    // Capturing begins before the session exists, so an error logged while the game starts is
    // found too, at the check after action 1.
    log.emplace();
    session_ = std::make_unique<GameSession>(options_, nullptr, clock_);
    frames(1);
    // At least 1, so the remainder below never divides by zero: 500 actions report every 50, and 7
    // actions report after each one but the last.
    const long every = std::max(actions / 10, 1L);
    for (long action = 1; action <= actions; ++action) {
        const std::string what = act();
        recent_.push_back(std::to_string(action) + ": " + what);
        if (options_.verbose) {
            std::fprintf(stderr, "monkey: %s\n", recent_.back().c_str());
        }
        if (recent_.size() > kRecentActions) {
            recent_.pop_front();
        }
        // The capture has to be read before it is replaced, since the new one starts without the
        // lines of this action.
        const std::string error = firstError(*log);
        log.emplace();
        if (!error.empty()) {
            std::fprintf(stderr, "leapling: monkey: fault at action %ld of %ld, frame %ld: %s\n",
                         action, actions, frames_, error.c_str());
            std::fputs("  the last actions:\n", stderr);
            for (const std::string& line : recent_) {
                std::fprintf(stderr, "    %s\n", line.c_str());
            }
            return 1;
        }
        if (action % every == 0 && action != actions) {
            std::fprintf(stderr, "monkey: %ld of %ld actions\n", action, actions);
        }
    }
    std::fprintf(stderr, "monkey: %ld actions in %ld frames, no error logged:", actions, frames_);
    for (const auto& [kind, count] : done_) {
        std::fprintf(stderr, " %ld %s", count, kind.c_str());
    }
    std::fputc('\n', stderr);
    for (const auto& [warning, count] : warnings_) {
        std::fprintf(stderr, "  warned %d times: %s\n", count, warning.c_str());
    }
    return 0;
}

std::string Monkey::act() {
    // The bounds are running totals: 45 in 100 rolls press a control, 20 tap a point, 17 wait, 10
    // press back, 7 move the clock and 1 restarts.
    const int roll = between(1, 100);
    std::string what;
    if (roll <= 45) {
        what = pressSomething();
    } else if (roll <= 65) {
        what = tapSomewhere();
    } else if (roll <= 82) {
        const int count = between(30, 240);
        ++done_["waits"];
        what = "wait " + std::to_string(count) + " frames";
        frames(count);
        // A wait has already run its own frames, so it skips the settling frames and the quit
        // check below.
        return what;
    } else if (roll <= 92) {
        what = pressBack();
    } else if (roll <= 99) {
        what = moveClock();
    } else {
        what = restart();
    }
    frames(between(2, 8));
    // Checked after the settling frames, which give the game time to act on the input. Such a
    // restart is counted among the restarts as well.
    if (session_->world().system<Application>().quitRequested()) {
        what += "; the game quit, so it starts again";
        restart();
    }
    return what;
}

std::string Monkey::pressSomething() {
    World& world = session_->world();
    EventSystem& events = world.system<EventSystem>();
    std::vector<GameObject*> pressable;
    world.forEachObjectOfType<Selectable>([&](Selectable& control) {
        GameObject& object = control.gameObject();
        if (events.clickability(object) == Clickability::Clickable) {
            pressable.push_back(&object);
        }
    });
    // Without this exit the draw below would get the range 0 to -1, which the distribution does
    // not allow. The tap made instead is counted as a tap, not as a press.
    if (pressable.empty()) {
        return "nothing to press; " + tapSomewhere();
    }
    GameObject& chosen =
        *pressable[static_cast<std::size_t>(between(0, static_cast<int>(pressable.size()) - 1))];
    // Copied before the tap, so the report does not depend on the object surviving its own press.
    const std::string path = chosen.path();
    ++done_["presses"];
    events.tapObject(chosen);
    return "press " + path;
}

std::string Monkey::tapSomewhere() {
    const Input& input = session_->world().system<Input>();
    // Draws inside braces run from left to right, so x takes the first number and y the second.
    // The - 1 keeps the point on the screen: a width of 540 gives 0 to 539.
    const Vec2 point{static_cast<float>(between(0, input.screenWidth() - 1)),
                     static_cast<float>(between(0, input.screenHeight() - 1))};
    ++done_["taps"];
    if (!session_->world().system<EventSystem>().tapScreen(point)) {
        return "tap at " + std::to_string(static_cast<int>(point.x)) + "," +
               std::to_string(static_cast<int>(point.y)) + " (the pointer was held)";
    }
    return "tap at " + std::to_string(static_cast<int>(point.x)) + "," +
           std::to_string(static_cast<int>(point.y));
}

std::string Monkey::pressBack() {
    Input& input = session_->world().system<Input>();
    ++done_["back keys"];
    input.pressKey(Key::Escape);
    // One frame runs while the key is down; released at once, the key would not be held during any
    // frame.
    frames(1);
    input.releaseKey(Key::Escape);
    return "back key";
}

std::string Monkey::moveClock() {
    // From one minute to three days, which is 259,200 seconds. Time only moves forward.
    const int seconds = between(60, 3 * kSecondsPerDay);
    ++done_["clock moves"];
    clock_->advanceSeconds(seconds);
    return "clock +" + std::to_string(seconds) + "s";
}

std::string Monkey::restart() {
    ++done_["restarts"];
    // The old session must be closed before the new one is built: a plain assignment would
    // construct the new game while the old one still had the same data directory open.
    session_.reset();
    session_ = std::make_unique<GameSession>(options_, nullptr, clock_);
    frames(1);
    return "restart";
}

void Monkey::frames(int count) {
    for (int i = 0; i < count; ++i) {
        session_->stepHeadless();
        ++frames_;
    }
}

int Monkey::between(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random_);
}

// Reads every line even after an error is found, so the warnings of a failing action are counted
// too. Warnings are cut to 100 characters first, and longer ones that begin alike share one count.
std::string Monkey::firstError(const LogCapture& log) {
    std::string error;
    for (const LogLine& line : log.lines()) {
        if (line.level == LogLevel::Error && error.empty()) {
            error = line.text;
        } else if (line.level == LogLevel::Warning) {
            ++warnings_[line.text.substr(0, kWarningLength)];
        }
    }
    return error;
}

}  // namespace leap
