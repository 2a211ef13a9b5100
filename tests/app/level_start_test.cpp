/*
 * Starts a headless session at a chosen level and checks the state the scenes are in before a
 * single frame is stepped. The options go in through the session's constructor, and the run is
 * then read back from its world through SceneHandler. Low levels wait behind a tutorial, later
 * ones spawn the player at once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/game_session.hpp"
#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/scene_handler.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

AppOptions levelOptions(const test::TempDir& dir, int level, int environment) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.seed = 7;
    options.level = level;
    options.environment = environment;
    return options;
}

TEST(LevelOption, StartsTheLevelsTutorialInTheEnvironmentWithoutTouchingTheSavedLevel) {
    const test::TempDir dir;
    GameSession session(levelOptions(dir, 3, 2));
    SceneHandler& run = SceneHandler::Instance(session.world());
    EXPECT_TRUE(run.isGamePlay);
    EXPECT_EQ(run.levelHandler->levelNumber, 3);
    // The difficulty row is the level divided by three, rounded down, plus one: 3 / 3 + 1 = 2.
    EXPECT_EQ(run.levelHandler->DifficultyNumber, 2);
    EXPECT_EQ(run.platformSpawner->environmentNumber, 2);
    ASSERT_NE(session.world().findPath("Canvas/GamePlayScreen/Tutorial3"), nullptr);
    EXPECT_TRUE(session.world().findPath("Canvas/GamePlayScreen/Tutorial3")->activeInHierarchy());
    EXPECT_FALSE(run.spawnedPlayer);
    // The -1 is the fallback passed in, so getting it back shows that no level number was written.
    EXPECT_EQ(PrefStore::of(session.world()).getInt(keys::kLevelNumber, -1), -1);
}

TEST(LevelOption, ALaterLevelStartsAtOnceWithItsRowAndCharacter) {
    const test::TempDir dir;
    GameSession session(levelOptions(dir, 12, 1));
    SceneHandler& run = SceneHandler::Instance(session.world());
    EXPECT_TRUE(run.spawnedPlayer);
    // The initial platform, the shield floor, the regular platforms and the final one.
    EXPECT_GE(run.platformSpawner->allSpawnedPlatforms.size(), 3u + 6u);
    EXPECT_FALSE(session.world().findPath("Canvas/GamePlayScreen/Tutorial1")->activeInHierarchy());
}

TEST(LevelOption, TheHighestLevelStartsWithItsRow) {
    const test::TempDir dir;
    GameSession session(levelOptions(dir, std::numeric_limits<int>::max(), 0));
    SceneHandler& run = SceneHandler::Instance(session.world());
    EXPECT_TRUE(run.spawnedPlayer);
    // Dividing before adding keeps the sum in range: 2147483647 / 3 + 1 = 715827883.
    EXPECT_EQ(run.levelHandler->DifficultyNumber, std::numeric_limits<int>::max() / 3 + 1);
    EXPECT_GE(run.platformSpawner->allSpawnedPlatforms.size(), 3u + 6u);
}

}  // namespace
}  // namespace leap
