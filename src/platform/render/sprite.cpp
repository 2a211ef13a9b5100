/*
 * Makes sprites from a ready texture or from a loader run on the first request; the result is
 * stored either way, so even a failed load is not tried again.
 */
#include "platform/render/sprite.hpp"

namespace leap {

// The sizes are declared before texture_, so they read the argument before it is moved from.
Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, float unitTexels)
    : pixelsPerUnit(unitTexels),
      name_(std::move(name)),
      width_(texture ? static_cast<float>(texture->width()) : 0.0f),
      height_(texture ? static_cast<float>(texture->height()) : 0.0f),
      texture_(texture ? std::move(texture) : Texture::dummy()) {}

Sprite::Sprite(std::string name, float width, float height, TextureLoader loader, float unitTexels)
    : pixelsPerUnit(unitTexels),
      name_(std::move(name)),
      width_(width),
      height_(height),
      loader_(std::move(loader)) {}

const std::shared_ptr<const Texture>& Sprite::texture() const {
    if (!texture_) {
        texture_ = loader_ ? loader_() : nullptr;
        if (!texture_) {
            texture_ = Texture::dummy();
        }
    }
    return texture_;
}

}  // namespace leap
