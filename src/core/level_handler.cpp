/*
 * Loads the level and its difficulty class from the saved data; start has to run before
 * increaseLevelNumber, which counts on from the members and overwrites the saved values.
 */
#include "core/level_handler.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void LevelHandler::start() {
    const PrefStore prefs = PrefStore::of(world());
    levelNumber = prefs.getInt(keys::kLevelNumber, keys::kLevelNumberDefault);
    DifficultyNumber = prefs.getInt(keys::kDifficultyNumber, keys::kDifficultyNumberDefault);
}

void LevelHandler::increaseLevelNumber() {
    const PrefStore prefs = PrefStore::of(world());
    // Widened before adding, so the highest 32-bit level stays put instead of overflowing.
    levelNumber = saturated(std::int64_t{levelNumber} + 1);
    addToSavedCount(prefs, keys::kLevelsCompletedToday, 1);
    // Integer division: level 2 gives 1, level 3 gives 2.
    DifficultyNumber = levelNumber / 3 + 1;
    prefs.setInt(keys::kLevelNumber, levelNumber);
    prefs.setInt(keys::kDifficultyNumber, DifficultyNumber);
}

}  // namespace leap
