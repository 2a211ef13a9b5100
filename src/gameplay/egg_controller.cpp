/*
 * Schedules the egg's removal when it is enabled and passes trigger touches to the shared hit
 * rule.
 */
#include "gameplay/egg_controller.hpp"

#include "gameplay/flying_hurdle_touch.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void eggController::onEnable() {
    destroy(gameObject(), 4.0f);
}

void eggController::onTriggerEnter2D(Collider2D& other) {
    flyingHurdleTouched(other);
}

}  // namespace leap
