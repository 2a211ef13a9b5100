#include "scenes/art_library.hpp"

#include <string>

#include "platform/app/asset_paths.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"

namespace leap {

namespace {

/// World sprites are drawn with a camera about ten units tall.
constexpr float kWorldUnitsTall = 10.0f;

}  // namespace

ArtLibrary::ArtLibrary(World& world) : WorldSystem(world) {
    const auto height = static_cast<float>(world.system<Input>().screenHeight());
    const float uiScale = height / 1920.0f;
    const float worldScale = height / kWorldUnitsTall / ArtSet::kReferencePixelsPerUnit;
    art_ = ArtSet::load(assetsDirectory() / "art", uiScale, worldScale);
}

SpritePtr ArtLibrary::sprite(std::string_view name) const {
    SpritePtr found = art_.find(name);
    if (!found && art_.ok()) {
        logWarning("art: no picture named '" + std::string(name) + "'");
    }
    return found;
}

}  // namespace leap
