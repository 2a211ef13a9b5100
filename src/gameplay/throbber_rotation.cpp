#include "gameplay/throbber_rotation.hpp"

#include "platform/engine/transform.hpp"

namespace leap {

void ThrobberRotation::onEnable() {
    transform().setRotation(0.0f);
    currentThrobberRotation = 0.0f;
}

void ThrobberRotation::fixedUpdate() {
    currentThrobberRotation += ThrobberRotationSpeed;
    // The transform turns counter-clockwise for positive angles.
    transform().setRotation(-currentThrobberRotation);
}

}  // namespace leap
