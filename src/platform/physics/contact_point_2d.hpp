#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// One point of a solid contact, in world units (metres).
struct ContactPoint2D {
    Vec2 point;
    /// Unit surface normal, pointing from the other collider towards the one receiving the
    /// hook (up for a body resting on the ground).
    Vec2 normal;
    /// Negative while the shapes overlap.
    float separation = 0.0f;
};

}  // namespace leap
