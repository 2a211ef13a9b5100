// SVG files as the art set loads them: the first two bytes ask for a width and a height
// (0: the drawing's own), the rest is the file. Any file gives a picture of a size in range
// or an "art: ..." error; pictures of a modest size are drawn too.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/scratch_dir.hpp"
#include "platform/engine/log.hpp"
#include "platform/render/svg_file.hpp"

namespace {

/// Larger pictures are sized but not drawn, so one input stays a matter of milliseconds.
constexpr long kMostDrawnPixels = 512L * 512L;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const leap::LogCapture quiet;
    const int width = data[0] & 0x7f;
    const int height = data[1] & 0x7f;
    const leap::SvgFit fit = (data[0] & 0x80) != 0 ? leap::SvgFit::Stretch : leap::SvgFit::Contain;
    const std::filesystem::path file = leap::fuzz::scratchDir() / "picture.svg";
    leap::fuzz::writeFile(file, leap::fuzz::asText(data + 2, size - 2));
    const auto texture = leap::loadSvg(file.string(), width, height, fit);
    if (!texture) {
        return 0;
    }
    if (texture->width() < 1 || texture->height() < 1 || texture->width() > leap::kMaxSvgPixels ||
        texture->height() > leap::kMaxSvgPixels) {
        __builtin_trap();
    }
    if (static_cast<long>(texture->width()) * texture->height() <= kMostDrawnPixels) {
        const auto pixels = texture->pixels();
        if (!pixels.empty() &&
            pixels.size() != static_cast<std::size_t>(texture->width()) * texture->height()) {
            __builtin_trap();
        }
    }
    return 0;
}
