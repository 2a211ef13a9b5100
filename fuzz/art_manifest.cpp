// The art folder's manifest.json: any text gives an art set or an "art: ..." error, and
// every picture it lists has a drawable size, whatever the manifest says it is.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/scratch_dir.hpp"
#include "platform/engine/log.hpp"
#include "platform/render/art_set.hpp"
#include "platform/render/svg_file.hpp"

namespace {

constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)";

// A null sprite passes, since a name the set does not hold is no fault here; a sprite that exists
// must have a texture with both sides from 1 to kMaxSvgPixels.
void checkSize(const leap::SpritePtr& sprite) {
    if (!sprite) {
        return;
    }
    const auto& texture = sprite->texture();
    if (!texture || texture->width() < 1 || texture->height() < 1 ||
        texture->width() > leap::kMaxSvgPixels || texture->height() > leap::kMaxSvgPixels) {
        __builtin_trap();
    }
}

}  // namespace

// The two pictures are written once per process and stay the same; each input replaces only the
// manifest beside them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path art = leap::fuzz::scratchDir() / "art";
    std::filesystem::create_directories(art / "ui");
    std::filesystem::create_directories(art / "world");
    leap::fuzz::writeFile(art / "ui" / "a.svg", kPicture);
    leap::fuzz::writeFile(art / "world" / "b.svg", kPicture);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const leap::LogCapture quiet;
    const std::filesystem::path art = leap::fuzz::scratchDir() / "art";
    leap::fuzz::writeFile(art / "manifest.json", leap::fuzz::asText(data, size));
    const leap::ArtSet set = leap::ArtSet::load(art, 0.5f, 2.0f);
    // A failed load must leave the set empty, so sprites from a half-read manifest would trap
    // here.
    if (!set.ok() && set.size() != 0) {
        __builtin_trap();
    }
    for (const leap::SpritePtr& sprite : set.uiSprites()) {
        checkSize(sprite);
        // Looking a listed sprite up again by its own name must also give null or a drawable
        // picture.
        checkSize(set.find(sprite->name(), {0.25f, 3.0f}));
    }
    // The manifest need not list this name, so null is an accepted result.
    checkSize(set.find("b"));
    return 0;
}
