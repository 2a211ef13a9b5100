#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/math.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/texture.hpp"

namespace leap {

/// A picture: part of a texture, with its name in the art set, its size in texels, how
/// many texels make one world unit, its pivot (0..1 from the bottom left) and a nine-slice
/// border in texels. The texture may be given at once or loaded on first use, so a run
/// without a window never rasterizes art it does not draw.
class Sprite final {
public:
    using TextureLoader = std::function<std::shared_ptr<const Texture>()>;

    Sprite(std::string name, std::shared_ptr<const Texture> texture, float unitTexels = 100.0f);
    /// A sprite of `width` × `height` texels whose texture `loader` makes when first asked.
    Sprite(std::string name, float width, float height, TextureLoader loader,
           float unitTexels = 100.0f);

    const std::string& name() const { return name_; }
    /// The texture, loaded now if it was not yet; a failed load gives the visible dummy.
    const std::shared_ptr<const Texture>& texture() const;
    bool isTextureLoaded() const { return texture_ != nullptr; }

    /// Texels of the texture shown; empty means all of it.
    Rect rect;
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    /// Nine-slice border in texels; zero for plain pictures.
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;

    float texelWidth() const { return rect.empty() ? width_ : rect.w; }
    float texelHeight() const { return rect.empty() ? height_ : rect.h; }
    /// Size in world units.
    Vec2 worldSize() const { return {texelWidth() / pixelsPerUnit, texelHeight() / pixelsPerUnit}; }
    bool hasBorder() const { return borderLeft + borderBottom + borderRight + borderTop > 0.0f; }

private:
    std::string name_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    TextureLoader loader_;
    mutable std::shared_ptr<const Texture> texture_;
};

/// Sprites are shared, immutable assets.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace leap
