#pragma once

#include <string_view>

#include "platform/engine/world_system.hpp"
#include "platform/render/art_set.hpp"

namespace leap {

/// The art set of a world, loaded once from the assets folder at the resolution of the
/// window the world is shown in.
class ArtLibrary final : public WorldSystem {
public:
    explicit ArtLibrary(World& world);

    const ArtSet& art() const { return art_; }
    /// True when the art folder was read.
    bool loaded() const { return art_.ok(); }
    /// The named picture; a missing name logs and gives null.
    SpritePtr sprite(std::string_view name) const;
    /// The named world picture rasterized for being drawn `drawnWorldSize` world units
    /// large (stretched to that shape), so it is not resampled every frame.
    SpritePtr sprite(std::string_view name, Vec2 drawnWorldSize) const;
    /// The named picture rasterized at the interface's scale, for world art shown on the
    /// canvas at its own size in canvas units.
    SpritePtr canvasSprite(std::string_view name) const;
    /// The named picture rasterized at the interface's scale to fill a box of `drawnSize`
    /// canvas units as far as its own shape allows, for a picture shown larger or smaller
    /// than its art; an empty box gives `canvasSprite(name)`.
    SpritePtr canvasSprite(std::string_view name, Vec2 drawnSize) const;
    /// Texels per art pixel (a canvas unit) of art drawn on the canvas, across and down.
    Vec2 canvasScale() const { return {uiTexelScale_, uiTexelScale_}; }

private:
    ArtSet art_;
    float uiTexelScale_ = 1.0f;
    float worldTexelScale_ = 1.0f;
};

}  // namespace leap
