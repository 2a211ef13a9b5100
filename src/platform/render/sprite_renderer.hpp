#pragma once

#include "platform/engine/component.hpp"
#include "platform/render/color.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

/// Draws a sprite at its object's world position, rotation and scale. Lower sorting
/// orders are drawn first; equal orders by creation.
class SpriteRenderer final : public Component {
public:
    SpritePtr sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Material material;
    /// When set, the sprite is stretched to this size in world units instead of its own.
    Vec2 size{};
};

}  // namespace leap
