/*
 * Answers which Classic level is current, preferring the live run's level holder to the saved
 * number.
 */
#include "gameplay/current_level.hpp"

#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/world.hpp"

namespace leap {

int currentLevelNumber(World& world) {
    const Services& services = world.system<Services>();
    // The lookup creates nothing, so asking where no run controller is live simply falls through
    // to the saved value.
    if (const SceneHandler* run = services.instances().find<SceneHandler>();
        run != nullptr && run->levelHandler) {
        return run->levelHandler->levelNumber;
    }
    return services.prefs().getInt(keys::kLevelNumber, keys::kLevelNumberDefault);
}

}  // namespace leap
