#include "app/command_line.hpp"

#include <cmath>
#include <cstdio>

#include "app/app_options.hpp"
#include "app/game_session.hpp"
#include "app/prefs_command.hpp"

namespace leap {

namespace {

int runHeadless(const AppOptions& options) {
    GameSession session(options);
    const long frames =
        options.frames ? *options.frames
        : options.seconds
            ? std::lround(std::ceil(*options.seconds / GameSession::kHeadlessFrameSeconds))
            : -1;
    long ran = 0;
    for (; frames < 0 || ran < frames; ++ran) {
        session.step(GameSession::kHeadlessFrameSeconds);
    }
    std::printf("headless: ran %ld frames (%.2f s of game time at time scale 1)\n", ran,
                static_cast<double>(ran) * GameSession::kHeadlessFrameSeconds);
    return 0;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments) {
    const ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "leapling: %s\n", parsed.error.c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    switch (options.command) {
        case AppOptions::Command::Help:
            std::fputs(usageText(), stdout);
            return 0;
        case AppOptions::Command::Prefs:
            return runPrefsCommand(options);
        case AppOptions::Command::Play:
            break;
    }
    if (!options.headless) {
        std::puts("leapling: the desktop window is not built yet; running the headless driver");
        AppOptions headless = options;
        headless.headless = true;
        headless.seconds = 10.0;
        return runHeadless(headless);
    }
    return runHeadless(options);
}

}  // namespace leap
