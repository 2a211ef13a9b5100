/*
 * Turns the command-line arguments into one run of the game and returns the process exit code.
 * Help, version and prefs are answered at once; a play goes either headless, stepping a
 * GameSession in a loop, or into a window, where the driver sets the pace. Headless runs end in
 * finishRun, except the monkey's, which returns its own result. The session must still be alive at
 * that point, because the tree and the screenshot are read from its world.
 */
#include "app/command_line.hpp"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/app_options.hpp"
#include "app/autoplay_bot.hpp"
#include "app/game_session.hpp"
#include "app/monkey.hpp"
#include "app/object_tree.hpp"
#include "app/prefs_command.hpp"
#include "app/script_runner.hpp"
#include "platform/app/application.hpp"
#include "platform/desktop/desktop_driver.hpp"
#include "platform/engine/log.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"

namespace leap {

namespace {

/// Prints the tree and takes the screenshot a run asked for at its end.
int finishRun(const AppOptions& options, GameSession& session, int exitCode) {
    World& world = session.world();
    if (options.dumpTree) {
        std::fputs(describeObjectTree(world).c_str(), stdout);
    }
    if (!options.screenshot.empty()) {
        const Input& input = world.system<Input>();
        if (!world.system<RenderSystem>().screenshot(options.screenshot, input.screenWidth(),
                                                     input.screenHeight())) {
            std::fprintf(stderr, "leapling: could not write %s\n", options.screenshot.c_str());
            // A failed screenshot turns 0 into 1, but a code that already reports a failure is
            // kept.
            return exitCode == 0 ? 1 : exitCode;
        }
    }
    return exitCode;
}

// Returns 2 for a script that does not load, as for bad options. The runner owns the session, so
// it has to outlive finishRun.
int runScript(const AppOptions& options) {
    const ParsedScript script = loadScript(options.script);
    if (!script.ok()) {
        std::fprintf(stderr, "leapling: %s\n", script.error.c_str());
        return 2;
    }
    ScriptRunner runner(options);
    const int result = runner.run(script);
    return finishRun(options, runner.session(), result);
}

/// Frames an Infinite autoplay run may last: `--frames` or `--seconds`, else ten minutes. A
/// good run finds lives as fast as it loses them and would never end.
long infiniteAutoplayFrames(const AppOptions& options) {
    constexpr double kDefaultSeconds = 600.0;
    if (options.frames) {
        return *options.frames;
    }
    // Rounds up so that a part of a frame still gets a whole one: at 1/60 s a frame, 0.99 s is
    // 59.4 frames and becomes 60.
    return std::lround(
        std::ceil(options.seconds.value_or(kDefaultSeconds) / GameSession::kHeadlessFrameSeconds));
}

int runAutoplay(const AppOptions& options) {
    GameSession session(options);
    AutoplayBot bot =
        options.infinite ? AutoplayBot::infiniteRun(session) : AutoplayBot(session, options.levels);
    // Classic levels get -1, which the count from 0 never equals, so there the bot alone ends the
    // loop.
    const long limit = options.infinite ? infiniteAutoplayFrames(options) : -1;
    for (long ran = 0; bot.beforeFrame(); ++ran) {
        // Tested after the bot has looked but before the step, so a limit of 3 steps exactly three
        // frames. If the bot finishes on that same look, the loop ends first and the run is not
        // reported a second time.
        if (ran == limit) {
            bot.endInfiniteRun();
            break;
        }
        session.stepHeadless();
    }
    return finishRun(options, session, bot.failed() == 0 ? 0 : 1);
}

// The first mode that is set wins: script, then monkey, then autoplay, then a plain run.
int runHeadless(const AppOptions& options) {
    if (!options.script.empty()) {
        return runScript(options);
    }
    if (options.monkeyActions) {
        return Monkey(options).run(*options.monkeyActions);
    }
    if (options.autoplay) {
        return runAutoplay(options);
    }
    GameSession session(options);
    const bool bounded =
        options.frames || options.seconds || options.dumpTree || !options.screenshot.empty();
    // A frame count beats seconds. A run that asks just for a tree or a screenshot gets one frame,
    // and with no bound at all -1 keeps it going until the game asks to quit.
    const long frames =
        options.frames ? *options.frames
        : options.seconds
            ? std::lround(std::ceil(*options.seconds / GameSession::kHeadlessFrameSeconds))
        : bounded ? 1
                  : -1;
    for (long ran = 0; frames < 0 || ran < frames; ++ran) {
        session.stepHeadless();
        if (session.world().system<Application>().quitRequested()) {
            break;
        }
    }
    return finishRun(options, session, 0);
}

void reportNoWindow(const std::string& reason) {
    std::fprintf(stderr, "leapling: %s; run with --headless to play without a window\n",
                 reason.c_str());
}

// Counts frames as they are presented, or reads the world's unscaled time, to find the end of a
// bounded run.
int playInWindow(const AppOptions& options, GameSession& session, DesktopDriver& driver) {
    if (!driver.ok()) {
        reportNoWindow(driver.failure());
        return 1;
    }
    const bool bounded = options.frames || options.seconds;
    const double endsAt = options.seconds ? *options.seconds : 0.0;
    const long frameLimit = options.frames ? *options.frames : 0;
    long frames = 0;
    // Starts true when no screenshot is wanted, so the check after the loop passes.
    bool saved = options.screenshot.empty();
    driver.setBeforePresent([&] {
        ++frames;
        // Must agree with the condition given to run below: with a limit of 3, the third present
        // saves the picture and the loop then stops.
        const bool last =
            bounded && (options.frames ? frames >= frameLimit
                                       : session.world().timeState().unscaledTime >= endsAt);
        if (last && !saved) {
            saved = driver.saveWindowPng(options.screenshot.string());
        }
    });
    driver.run([&] {
        return !bounded || (options.frames ? frames < frameLimit
                                           : session.world().timeState().unscaledTime < endsAt);
    });
    if (!saved) {
        std::fprintf(stderr, "leapling: could not write %s\n", options.screenshot.c_str());
        return 1;
    }
    // The picture is already saved from the window, so the copy drops it and finishRun is left
    // with the tree.
    AppOptions rest = options;
    rest.screenshot.clear();
    return finishRun(rest, session, 0);
}

int runWindow(const AppOptions& options) {
    if (const std::string missing = DesktopDriver::missingDisplay(); !missing.empty()) {
        reportNoWindow(missing);
        return 1;
    }
    // The window opens before the first scene is built, so the art is drawn for its real
    // size; it closes before the world goes.
    std::unique_ptr<DesktopDriver> window;
    // The callback has to run inside the constructor, since window is dereferenced right after it.
    GameSession session(options, [&window](World& world) {
        window = std::make_unique<DesktopDriver>(world, DesktopDriver::Options{});
    });
    const int result = playInWindow(options, session, *window);
    // Locals are destroyed in reverse order, so without this the session would go first and leave
    // the driver with a dead world.
    window.reset();
    return result;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments) {
    const ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "leapling: %s\n", parsed.error.c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    setLogVerbose(options.verbose);
    switch (options.command) {
        case AppOptions::Command::Help:
            std::fputs(usageText(), stdout);
            return 0;
        case AppOptions::Command::Version:
            std::printf("leapling %s\n", LEAPLING_VERSION);
            return 0;
        case AppOptions::Command::Prefs:
            return runPrefsCommand(options);
        case AppOptions::Command::Play:
            break;
    }
    return options.headless ? runHeadless(options) : runWindow(options);
}

}  // namespace leap
