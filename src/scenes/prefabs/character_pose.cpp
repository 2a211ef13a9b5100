/*
 * Picks the picture at each late update from the player's grounded flag; an unset sprite leaves
 * the current picture in place.
 */
#include "scenes/prefabs/character_pose.hpp"

#include "gameplay/player_controller.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace leap {

void CharacterPose::lateUpdate() {
    if (!player || !picture) {
        return;
    }
    const SpritePtr& wanted = player->isGrounded ? standing : jumping;
    if (wanted && picture->sprite != wanted) {
        picture->sprite = wanted;
    }
}

}  // namespace leap
