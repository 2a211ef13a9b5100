#pragma once

#include <memory>
#include <string>

#include "platform/engine/math.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/texture.hpp"

namespace leap {

/// A picture: part of a texture, with its name in the art set, how many texels make one
/// world unit, its pivot (0..1 from the bottom left) and a nine-slice border in texels.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// Texels of `texture` shown; empty means the whole texture.
    Rect rect;
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    /// Nine-slice border in texels: left, bottom, right, top. Zero for plain pictures.
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;

    float texelWidth() const {
        return rect.empty() && texture ? static_cast<float>(texture->width()) : rect.w;
    }
    float texelHeight() const {
        return rect.empty() && texture ? static_cast<float>(texture->height()) : rect.h;
    }
    /// Size in world units.
    Vec2 worldSize() const { return {texelWidth() / pixelsPerUnit, texelHeight() / pixelsPerUnit}; }
    bool hasBorder() const { return borderLeft + borderBottom + borderRight + borderTop > 0.0f; }
};

/// Sprites are shared, immutable assets.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace leap
