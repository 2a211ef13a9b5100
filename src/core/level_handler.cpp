/*
 * Loads both numbers on start and, on each advance, derives the difficulty from the new level
 * before saving the two.
 */
#include "core/level_handler.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"

namespace leap {

void LevelHandler::start() {
    levelNumber = PrefStore::getInt(keys::kLevelNumber, keys::kLevelNumberDefault);
    DifficultyNumber = PrefStore::getInt(keys::kDifficultyNumber, keys::kDifficultyNumberDefault);
}

void LevelHandler::increaseLevelNumber() {
    levelNumber = saturated(std::int64_t{levelNumber} + 1);
    addToSavedCount(keys::kLevelsCompletedToday, 1);
    // Uses the level just raised: 5 has become 6, giving 6 / 3 + 1 = 3.
    DifficultyNumber = levelNumber / 3 + 1;
    PrefStore::setInt(keys::kLevelNumber, levelNumber);
    PrefStore::setInt(keys::kDifficultyNumber, DifficultyNumber);
}

}  // namespace leap
