/*
 * Throws the object once on start, against its own right axis, and passes each trigger contact on
 * to flyingHurdleTouched.
 */
#include "gameplay/snow_ball_controller.hpp"

#include "gameplay/flying_hurdle_touch.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap {

void SnowBallController::start() {
    // Scheduled before the body check, so an object without a body is removed too.
    destroy(gameObject(), 5.0f);
    // Negative, so at rotation 0 a draw of -2 gives the impulse (-2, 0).
    const float strength = world().random().range(-2.8f, -0.8f);
    auto* body = getComponent<Rigidbody2D>();
    if (body == nullptr) {
        logWarning("run: a snowball without a body is not thrown");
        return;
    }
    const Vec2 right = rotated({1.0f, 0.0f}, transform().rotation());
    body->addForce(right * strength, ForceMode2D::Impulse);
}

void SnowBallController::onTriggerEnter2D(Collider2D& other) {
    flyingHurdleTouched(other);
}

}  // namespace leap
