/*
 * Checks and stores a box collider's size and describes it as an outline for the base class.
 */
#include "platform/physics/box_collider_2d.hpp"

#include <string>

#include "platform/engine/log.hpp"

namespace leap {

void BoxCollider2D::setSize(Vec2 size) {
    // Negating the whole test also refuses NaN, which fails every comparison.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        logWarning("physics: box collider size must be positive, got (" + std::to_string(size.x) +
                   ", " + std::to_string(size.y) + ") on '" + name() + "'; size kept");
        return;
    }
    size_ = size;
    outlineChanged();
}

Collider2D::Outline BoxCollider2D::outline() const {
    return {.circle = false, .size = size_, .radius = 0.0f};
}

}  // namespace leap
