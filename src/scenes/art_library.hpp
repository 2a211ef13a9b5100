#pragma once

#include <string_view>

#include "platform/engine/world_system.hpp"
#include "platform/render/art_set.hpp"

namespace leap {

/// The art set of a world, loaded once from the assets folder when it is first asked for,
/// at the resolution the world's window has then (the driver sets it before the first
/// scene is built).
class ArtLibrary final : public WorldSystem {
public:
    explicit ArtLibrary(World& world) : WorldSystem(world) {}

    const ArtSet& art() const;
    /// True when the art folder was read.
    bool loaded() const { return art().ok(); }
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
    Vec2 canvasScale() const;

private:
    void load() const;

    // Filled in by the first question, so they follow the window's size at that moment.
    mutable bool read_ = false;
    mutable ArtSet art_;
    mutable float uiTexelScale_ = 1.0f;
    mutable float worldTexelScale_ = 1.0f;
};

}  // namespace leap
