#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "app/app_options.hpp"
#include "app/game_session.hpp"
#include "platform/services/settable_clock.hpp"

namespace leap {

class LogCapture;

/// Plays the game at random, as a restless child would: it presses buttons that can be
/// pressed, taps points of the screen, presses the back key, waits, moves the device clock
/// on and quits and starts the game again, with a few frames after each action. The same
/// seed makes the same actions. The first error logged is a fault: the monkey stops there
/// and tells what it did last. Warnings are counted and listed at the end; with `--verbose`
/// every action is printed.
class Monkey final {
public:
    /// The game of `options`, with a device clock the monkey moves on.
    explicit Monkey(const AppOptions& options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Takes `actions` actions, reporting progress on standard error. Returns the exit code:
    /// 0 when no error was logged, 1 at the first.
    int run(long actions);

private:
    /// Takes one action; says what it did.
    std::string act();
    std::string pressSomething();
    std::string tapSomewhere();
    std::string pressBack();
    std::string moveClock();
    std::string restart();
    void frames(int count);
    int between(int least, int most);
    /// The first error `log` holds, if any; its warnings are counted.
    std::string firstError(const LogCapture& log);

    AppOptions options_;
    std::shared_ptr<SettableClock> clock_ = std::make_shared<SettableClock>();
    std::unique_ptr<GameSession> session_;
    std::mt19937 random_;
    /// The last actions, for the report of a fault.
    std::deque<std::string> recent_;
    std::map<std::string, int> warnings_;
    std::map<std::string, long> done_;
    long frames_ = 0;
};

}  // namespace leap
