/*
 * Turns a player-tagged collider's touch during play into one upward impulse and the loss of the
 * character's solid shape.
 */
#include "gameplay/flying_hurdle_touch.hpp"

#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace leap {

void flyingHurdleTouched(Collider2D& other) {
    if (!other.compareTag("Player") || !SceneHandler::Instance(other.world()).isGamePlay) {
        return;
    }
    // The tagged collider may sit on a child object, so the controller is looked for upwards from
    // it.
    PlayerController* player = other.getComponentInParent<PlayerController>();
    if (player == nullptr || player->hasTouchedFlyingHurdle) {
        return;
    }
    player->hasTouchedFlyingHurdle = true;
    if (player->rb) {
        player->rb->addForce({0.0f, 1.0f}, ForceMode2D::Impulse);
    }
    player->disableSolidShape();
}

}  // namespace leap
