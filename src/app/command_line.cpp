#include "app/command_line.hpp"

#include <cstdio>

#include "platform/engine/world.hpp"

namespace leap {

int runCommandLine(const std::vector<std::string>& arguments) {
    World world;
    int frames = 60;
    if (arguments.size() == 3 && arguments[0] == "--headless" && arguments[1] == "--frames") {
        frames = std::stoi(arguments[2]);
    }
    for (int i = 0; i < frames; ++i) {
        world.step(1.0f / 60.0f);
    }
    std::printf("ran %d frames\n", frames);
    return 0;
}

}  // namespace leap
