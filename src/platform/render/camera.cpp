/*
 * Picks the camera a world is drawn with and maps points between world units and target pixels,
 * both ways through one scale and the camera's position.
 */
#include "platform/render/camera.hpp"

#include "platform/engine/world.hpp"

namespace leap {

Camera* Camera::main(const World& world) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    world.forEachObjectOfType<Camera>([&](Camera& camera) {
        if (!camera.enabled()) {
            return;
        }
        if (tagged == nullptr && camera.compareTag("MainCamera")) {
            tagged = &camera;
        }
        // Kept only as the fallback, since a tagged camera may still be visited later.
        if (first == nullptr) {
            first = &camera;
        }
    });
    return tagged != nullptr ? tagged : first;
}

Vec2 Camera::worldToScreenPoint(Vec3 world, float width, float height) const {
    const float scale = pixelsPerUnit(height);
    // Screen y grows downwards, hence the subtraction below: at height 1000 and orthographicSize
    // 5, one unit above the centre gives y = 400.
    const Vec3 centre = transform().position();
    return {width * 0.5f + (world.x - centre.x) * scale,
            height * 0.5f - (world.y - centre.y) * scale};
}

Vec3 Camera::screenToWorldPoint(Vec2 screen, float width, float height) const {
    const float scale = pixelsPerUnit(height);
    const Vec3 centre = transform().position();
    // Undoes worldToScreenPoint for x and y; z is 0, not the camera's.
    return {centre.x + (screen.x - width * 0.5f) / scale,
            centre.y - (screen.y - height * 0.5f) / scale, 0.0f};
}

}  // namespace leap
