#include "gameplay/current_level.hpp"

#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/world.hpp"

namespace leap {

int currentLevelNumber(World& world) {
    if (SceneHandler::exists(world) && SceneHandler::Instance(world).levelHandler) {
        return SceneHandler::Instance(world).levelHandler->levelNumber;
    }
    return PrefStore::of(world).getInt(keys::kLevelNumber, keys::kLevelNumberDefault);
}

}  // namespace leap
