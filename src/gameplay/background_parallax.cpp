/*
 * Shifts a backdrop layer by a share of the main camera's movement and repositions it once the two
 * are a picture size apart. start records the camera, its position and the sprite's size;
 * lateUpdate then works from the change since the previous frame. If no sprite is usable the sizes
 * stay zero, which turns the wrap off but not the following.
 */
#include "gameplay/background_parallax.hpp"

#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace leap {

void BackgroundParallax::start() {
    Camera* camera = Camera::main(world());
    if (camera == nullptr) {
        logWarning("background: no main camera; the parallax layer " + gameObject().path() +
                   " stays put");
        return;
    }
    cameraTransform = &camera->transform();
    lastCameraPosition = cameraTransform->position();
    const SpriteRenderer* renderer = getComponent<SpriteRenderer>();
    // The negated comparison also refuses a NaN scale, which a plain test for zero or less would
    // let through to the divisions below.
    if (renderer == nullptr || renderer->sprite == nullptr ||
        !(renderer->sprite->pixelsPerUnit > 0.0f)) {
        logWarning("background: the parallax layer " + gameObject().path() +
                   " has no sprite; it follows the camera without wrapping");
        return;
    }
    const Sprite& sprite = *renderer->sprite;
    // A texel width of 1024 at 100 pixels per unit gives 10.24 world units.
    textureUnitSizeX = sprite.texelWidth() / sprite.pixelsPerUnit;
    textureUnitSizeY = sprite.texelHeight() / sprite.pixelsPerUnit;
}

void BackgroundParallax::lateUpdate() {
    if (!cameraTransform) {
        return;
    }
    Transform& self = transform();
    const Vec3 cameraPosition = cameraTransform->position();
    const Vec3 deltaMovement = cameraPosition - lastCameraPosition;
    // With a multiplier of 0.5, a camera step of 2 units moves the layer 1 unit, so the gap grows
    // by 1.
    self.setPosition(self.position() + Vec3{deltaMovement.x * parallaxMultiplyer.x,
                                            deltaMovement.y * parallaxMultiplyer.y, 0.0f});
    lastCameraPosition = cameraPosition;

    // std::fmod keeps the sign of the dividend, as the wrap needs.
    if (textureUnitSizeX > 0.0f &&
        std::fabs(cameraPosition.x - self.position().x) >= textureUnitSizeX) {
        const float offsetPositionX =
            std::fmod(cameraPosition.x - self.position().x, textureUnitSizeX);
        self.setPosition({cameraPosition.x + offsetPositionX, self.position().y, 0.0f});
    }
    if (textureUnitSizeY > 0.0f &&
        std::fabs(cameraPosition.y - self.position().y) >= textureUnitSizeY) {
        const float offsetPositionY =
            std::fmod(cameraPosition.y - self.position().y, textureUnitSizeY);
        self.setPosition({self.position().x, cameraPosition.y + offsetPositionY, 0.0f});
    }
}

}  // namespace leap
