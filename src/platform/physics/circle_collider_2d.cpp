/*
 * Checks and stores a circle collider's radius and describes it as an outline for the base class.
 */
#include "platform/physics/circle_collider_2d.hpp"

#include <string>

#include "platform/engine/log.hpp"

namespace leap {

void CircleCollider2D::setRadius(float radius) {
    // Written as a negation so that NaN is refused as well.
    if (!(radius > 0.0f)) {
        logWarning("physics: circle collider radius must be positive, got " +
                   std::to_string(radius) + " on '" + name() + "'; radius kept");
        return;
    }
    radius_ = radius;
    outlineChanged();
}

Collider2D::Outline CircleCollider2D::outline() const {
    return {.circle = true, .size = {}, .radius = radius_};
}

}  // namespace leap
