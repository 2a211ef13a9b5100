/*
 * Gives the character what the touched pickup's type says, then removes the pickup. Gems and
 * powerups go through the wallet functions, while a life is added straight to the run controller's
 * counter. For lives and powerups the grant comes before the HUD lookup, so a missing HUD costs
 * only the label update.
 */
#include "gameplay/infinite_mode_collectables.hpp"

#include <string>

#include "core/powerup_kind.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/run_screens.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/collider_2d.hpp"

namespace leap {

namespace {

void grantPowerup(World& world, PowerupKind kind) {
    addPowerups(world.system<Services>(), kind, 1);
    if (GameplayUIHandler* hud = liveHud(world, "collectable")) {
        // The count is read back from the store after the grant, so the label shows the stored
        // total.
        setText(hud->powerup(kind).countLabel,
                std::to_string(powerupCount(PrefStore::of(world), kind)));
    }
}

}  // namespace

void InfiniteModeCollectables::onTriggerEnter2D(Collider2D& other) {
    // Another collider of the character can enter before the destroyed object is gone; the
    // destroying mark set by the first touch turns it away.
    if (!other.gameObject().compareTag("Player") || gameObject().isDestroying()) {
        return;
    }
    switch (collectableType) {
        case CollectableType::LIVE: {
            SceneHandler& run = SceneHandler::Instance(world());
            run.Lives += 1;
            if (GameplayUIHandler* hud = liveHud(world(), "collectable")) {
                setText(hud->LivesText, std::to_string(run.Lives));
            }
            break;
        }
        case CollectableType::GEM:
            addGems(world().system<Services>(), 1);
            break;
        case CollectableType::INVINCIBILITY_POWERUP:
            grantPowerup(world(), PowerupKind::Invincibility);
            break;
        case CollectableType::SHIELD_POWERUP:
            grantPowerup(world(), PowerupKind::Shield);
            break;
        case CollectableType::PARABOLA_POWERUP:
            grantPowerup(world(), PowerupKind::Parabola);
            break;
    }
    destroy(gameObject());
}

}  // namespace leap
