#pragma once

#include <memory>
#include <utility>

#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_rect.hpp"

namespace leap {

class Texture;

/// A texture drawn in the element's rect, showing the part `uvRect` picks (for pictures
/// that arrive at run time: ad icons, video frames).
class RawImage final : public Graphic {
public:
    /// Null draws a plain rect of the colour.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    /// The shown part of the texture in 0..1 texture coordinates, origin at the bottom-left,
    /// v up; (0, 0, 1, 1) is the whole texture.
    UiRect uvRect() const { return uvRect_; }
    void setUvRect(UiRect uv) { uvRect_ = uv; }

    void accept(CanvasVisitor& visitor) override;

private:
    std::shared_ptr<const Texture> texture_;
    UiRect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace leap
