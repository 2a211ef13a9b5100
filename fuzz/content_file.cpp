// The content file as the game reads it at start: any text must give either content or a
// "content: ..." reason, never a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/scratch_dir.hpp"
#include "platform/engine/log.hpp"
#include "scenes/content.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const leap::LogCapture quiet;
    const leap::LoadedContent loaded = leap::parseGameContent(leap::fuzz::asText(data, size));
    if (!loaded.error.empty() && !loaded.error.starts_with("content: ")) {
        __builtin_trap();
    }
    return 0;
}
