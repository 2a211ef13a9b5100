// Not a benchmark of its own: the Infinite rows of frame_instructions.sh. The bot plays a
// run to the distance given, then callgrind counts the frame thread's work in the game's own
// frames and nothing else: neither the way there nor the bot's looking and planning between
// frames. Run it as
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no
//     infinite_frame_instructions DISTANCE FRAMES [playing|idle]
// "idle" lets go of the controls first, so the character stands on its platform while the
// bar swings and the hazards come; "playing" (the default) keeps the bot jumping.
#include <valgrind/callgrind.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "gameplay/scene_handler.hpp"
#include "infinite_bench.hpp"

namespace {

std::optional<int> positive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<int> distance = argc >= 3 ? positive(argv[1]) : std::nullopt;
    const std::optional<int> frames = argc >= 3 ? positive(argv[2]) : std::nullopt;
    const std::string_view mode = argc >= 4 ? argv[3] : "playing";
    if (!distance || !frames || *frames == 0 || argc > 4 || (mode != "playing" && mode != "idle")) {
        std::fputs("usage: infinite_frame_instructions DISTANCE FRAMES [playing|idle]\n", stderr);
        return 2;
    }
    leap::bench::InfiniteBench run;
    if (!run.reach(*distance)) {
        std::fprintf(stderr, "infinite_frame_instructions: the run ended before distance %d\n",
                     *distance);
        return 1;
    }
    const bool idle = mode == "idle";
    if (idle) {
        run.letGo();
    }
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < *frames; ++frame) {
        if (!idle && !run.botActs()) {
            std::fprintf(stderr, "infinite_frame_instructions: the run ended after %d frames\n",
                         frame);
            return 1;
        }
        CALLGRIND_TOGGLE_COLLECT;
        run.step();
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("distance %d after %d frames\n", run.controller().distanceCovered, *frames);
    return 0;
}
