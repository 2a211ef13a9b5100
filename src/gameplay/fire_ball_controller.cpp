#include "gameplay/fire_ball_controller.hpp"

#include "gameplay/flying_hurdle_touch.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap {

void FireBallController::start() {
    destroy(gameObject(), 5.0f);
    // Integer draws exclude their upper end; with the bounds reversed, -40 and -70 are
    // the excluded ends.
    const int a = -world().random().range(10, 40);
    const int b = -world().random().range(30, 70);
    auto* body = getComponent<Rigidbody2D>();
    if (body == nullptr) {
        logWarning("run: a fireball without a body is not thrown");
        return;
    }
    body->addForce({5.0f * static_cast<float>(a), 5.0f * static_cast<float>(b)},
                   ForceMode2D::Force);
}

void FireBallController::onTriggerEnter2D(Collider2D& other) {
    flyingHurdleTouched(other);
}

}  // namespace leap
