// The command line, one argument a line. Bad arguments get a one-line reason; the prefs
// command runs for real, on a data folder of the fuzzer's own.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.hpp"
#include "app/prefs_command.hpp"
#include "fuzz/scratch_dir.hpp"
#include "platform/engine/log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // `prefs get` and `prefs list` print what they find.
    return std::freopen("/dev/null", "w", stdout) != nullptr ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const leap::LogCapture quiet;
    std::vector<std::string> arguments;
    std::string_view rest = leap::fuzz::asText(data, size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        arguments.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    leap::ParsedOptions parsed = leap::parseOptions(arguments);
    if (!parsed.ok()) {
        if (parsed.error.find('\n') != std::string::npos) {
            __builtin_trap();
        }
        return 0;
    }
    if (parsed.options.command == leap::AppOptions::Command::Prefs) {
        parsed.options.dataDir = leap::fuzz::emptied(leap::fuzz::scratchDir() / "data");
        const int code = leap::runPrefsCommand(parsed.options);
        if (code < 0 || code > 2) {
            __builtin_trap();
        }
    }
    return 0;
}
