// Player scripts: any text is read into commands or refused with the line and the reason.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "app/script.hpp"
#include "fuzz/scratch_dir.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const leap::ParsedScript script =
        leap::parseScript(std::string(leap::fuzz::asText(data, size)));
    if (!script.ok() && !script.error.starts_with("line ")) {
        __builtin_trap();
    }
    // What the runner does with the numbers must stay in range: frames become an int, a
    // clock step becomes 100-ns ticks in 64 bits.
    using Kind = leap::ScriptCommand::Kind;
    for (const leap::ScriptCommand& command : script.commands) {
        if (command.kind == Kind::Frames &&
            static_cast<double>(static_cast<int>(command.number)) != command.number) {
            __builtin_trap();
        }
        if (command.kind == Kind::Clock &&
            command.seconds > std::numeric_limits<std::int64_t>::max() / 10'000'000) {
            __builtin_trap();
        }
    }
    return 0;
}
