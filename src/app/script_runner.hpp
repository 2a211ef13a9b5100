#pragma once

#include <memory>
#include <string>

#include "app/app_options.hpp"
#include "app/game_session.hpp"
#include "app/script.hpp"
#include "platform/services/settable_clock.hpp"

namespace leap {

/// Plays a script against a headless game as a player would: frames, game-time waits,
/// taps and swipes through the input, button presses through the event system by object
/// path, checks of what is shown and saved, clock changes, restarts and screenshots.
class ScriptRunner final {
public:
    explicit ScriptRunner(const AppOptions& options);

    /// Runs every command in order. A failed check prints the line, what was expected and
    /// what was found, and stops. Returns the exit code: 0 all passed, 1 a check failed.
    int run(const ParsedScript& script);

    GameSession& session() { return *session_; }

private:
    /// Empty when the command passed; otherwise what went wrong.
    std::string execute(const ScriptCommand& command);
    std::string waitGameSeconds(double seconds);
    std::string press(const std::string& path);
    std::string expectState(const std::string& path, const std::string& state);
    std::string expectText(const std::string& path, const std::string& text);
    std::string setPref(const std::string& key, const std::string& value);
    std::string expectPref(const std::string& key, const std::string& value);
    std::string swipe(Vec2 from, Vec2 to);
    Vec2 canvasToWindow(Vec2 canvasPoint);
    void frames(int count);

    AppOptions options_;
    /// The device clock the script moves on; it carries over a restart.
    std::shared_ptr<SettableClock> clock_ = std::make_shared<SettableClock>();
    std::unique_ptr<GameSession> session_;
};

}  // namespace leap
