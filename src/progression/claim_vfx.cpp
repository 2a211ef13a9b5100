/*
 * Instantiates an effect at one transform, then hands it over to another.
 */
#include "progression/claim_vfx.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void spawnClaimVFX(const Prefab& effect, Transform& spot, Transform& stayUnder) {
    if (!effect) {
        return;
    }
    GameObject& spawned = spot.gameObject().world().instantiate(effect, &spot);
    // Zeroed while `spot` is still the parent; after the reparenting this would place it at the
    // origin of `stayUnder`.
    spawned.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    spawned.transform().setParent(&stayUnder, true);
}

}  // namespace leap
