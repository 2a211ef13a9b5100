/*
 * Resolves the current level from the live level holder when there is one, and otherwise from the
 * saved preference with its default.
 */
#include "gameplay/current_level.hpp"

#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/scene_handler.hpp"

namespace leap {

int currentLevelNumber() {
    if (SceneHandler::exists() && SceneHandler::Instance().levelHandler) {
        return SceneHandler::Instance().levelHandler->levelNumber;
    }
    return PrefStore::getInt(keys::kLevelNumber, keys::kLevelNumberDefault);
}

}  // namespace leap
