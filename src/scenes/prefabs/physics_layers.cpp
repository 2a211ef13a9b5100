/*
 * Switches off the layer pairs that must not meet; pairs not named here keep the setting `physics`
 * already has.
 */
#include "scenes/prefabs/physics_layers.hpp"

#include "platform/physics/physics_2d.hpp"

namespace leap {

void setUpCollisionMatrix(Physics2D& physics) {
    for (int other : {layers::kPlatform, layers::kHazard, layers::kPickup, layers::kZone}) {
        physics.ignoreLayerCollision(layers::kHazard, other);
    }
    physics.ignoreLayerCollision(layers::kZone, layers::kPlatform);
    physics.ignoreLayerCollision(layers::kZone, layers::kPickup);
    physics.ignoreLayerCollision(layers::kPlayer, layers::kPlayer);
    // The third argument is false for the platform layer alone, so that pair is explicitly kept
    // on.
    for (int other = 0; other < Physics2D::kLayerCount; ++other) {
        physics.ignoreLayerCollision(layers::kRecycleZone, other, other != layers::kPlatform);
    }
}

}  // namespace leap
