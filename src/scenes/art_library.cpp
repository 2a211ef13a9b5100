#include "scenes/art_library.hpp"

#include <algorithm>
#include <string>

#include "platform/app/asset_paths.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "scenes/content.hpp"

namespace leap {

namespace {

/// Height of the interface's reference canvas, in canvas units (one per art pixel).
constexpr float kCanvasUnitsTall = 1920.0f;

}  // namespace

const ArtSet& ArtLibrary::art() const {
    load();
    return art_;
}

Vec2 ArtLibrary::canvasScale() const {
    load();
    return {uiTexelScale_, uiTexelScale_};
}

void ArtLibrary::load() const {
    if (read_) {
        return;
    }
    read_ = true;
    const auto height = static_cast<float>(world().system<Input>().screenHeight());
    uiTexelScale_ = height / kCanvasUnitsTall;
    // The main camera shows twice its size in world units, top to bottom, so world art at
    // its own size shows one texel per pixel.
    const float worldUnitsTall = 2.0f * gameContent().camera.size;
    worldTexelScale_ = height / worldUnitsTall / ArtSet::kReferencePixelsPerUnit;
    art_ = ArtSet::load(assetsDirectory() / "art", uiTexelScale_, worldTexelScale_);
}

SpritePtr ArtLibrary::sprite(std::string_view name) const {
    const ArtSet& set = art();
    SpritePtr found = set.find(name);
    if (!found && set.ok()) {
        logWarning("art: no picture named '" + std::string(name) + "'");
    }
    return found;
}

SpritePtr ArtLibrary::sprite(std::string_view name, Vec2 drawnWorldSize) const {
    SpritePtr own = sprite(name);
    if (!own || !(drawnWorldSize.x > 0.0f && drawnWorldSize.y > 0.0f)) {
        return own;
    }
    const Vec2 ownSize = own->worldSize();
    return art_.find(name, {worldTexelScale_ * drawnWorldSize.x / ownSize.x,
                            worldTexelScale_ * drawnWorldSize.y / ownSize.y});
}

SpritePtr ArtLibrary::canvasSprite(std::string_view name) const {
    const SpritePtr own = sprite(name);
    return own ? art_.find(name, canvasScale()) : nullptr;
}

SpritePtr ArtLibrary::canvasSprite(std::string_view name, Vec2 drawnSize) const {
    const SpritePtr own = sprite(name);
    if (!own || !(drawnSize.x > 0.0f && drawnSize.y > 0.0f)) {
        return own ? canvasSprite(name) : nullptr;
    }
    // One art pixel is one canvas unit at the picture's own size.
    const Vec2 artSize = own->worldSize() * ArtSet::kReferencePixelsPerUnit;
    const float fit = std::min(drawnSize.x / artSize.x, drawnSize.y / artSize.y);
    return art_.find(name, canvasScale() * fit);
}

}  // namespace leap
