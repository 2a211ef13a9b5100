#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/egg_controller.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/time.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

/// A whole-second wait ends on the first frame at or after its second, so each second of a
/// hazard interval may run up to one frame (1/30 s of game time at time scale 2) long.
constexpr double kGameFrame = 1.0 / 30.0;

bool withinInterval(double seconds, int interval) {
    return seconds >= interval - 1e-3 && seconds <= interval + (interval + 1) * kGameFrame;
}

struct HazardCase {
    int environment;
    const char* name;
    double firstDelay;
    /// Interval range after each spawn, in whole seconds, both ends included.
    int minInterval;
    int maxInterval;
};

void PrintTo(const HazardCase& c, std::ostream* out) {
    *out << c.name;
}

/// Starts level `level` in `environment` with no character in the hazards' way: one that is
/// hit falls and respawns, and a respawn restarts the hazard's timer.
void startWithoutCharacter(test::GameHarness& game, int level, int environment) {
    game.storeLevel(level);
    game.spawner().environmentNumber = environment;
    game.run().startLevel();
    if (game.run().spawnedPlayer) {
        game.world().destroy(*game.run().spawnedPlayer);
    }
}

class HazardTiming : public ::testing::TestWithParam<HazardCase> {};

TEST_P(HazardTiming, FirstSpawnAndIntervalsFollowTheEnvironment) {
    const HazardCase& c = GetParam();
    test::GameHarness game;
    startWithoutCharacter(game, 10, c.environment);
    const double laidOut = game.world().time().time();

    std::vector<double> spawns;
    Ref<GameObject> current;
    while (spawns.size() < 3 && game.world().time().time() - laidOut < 60.0) {
        game.frames();
        GameObject* found = game.world().findPath(c.name);
        if (found != nullptr && found != current.get()) {
            current = found;
            spawns.push_back(game.world().time().time() - laidOut);
        }
    }
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_GE(spawns[0], c.firstDelay - 1e-3);
    EXPECT_LE(spawns[0], c.firstDelay + kGameFrame + 1e-3);
    for (std::size_t i = 1; i < spawns.size(); ++i) {
        const double interval = spawns[i] - spawns[i - 1];
        bool matched = false;
        for (int n = c.minInterval; n <= c.maxInterval; ++n) {
            matched = matched || withinInterval(interval, n);
        }
        EXPECT_TRUE(matched) << "interval " << interval;
    }
    for (const char* other : {"Bird", "SnowBall", "FireBall"}) {
        if (std::string(other) != c.name) {
            EXPECT_EQ(game.world().findPath(other), nullptr) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, HazardTiming,
                         ::testing::Values(HazardCase{0, "Bird", 1.0, 12, 16},
                                           HazardCase{1, "SnowBall", 5.0, 15, 15},
                                           HazardCase{2, "FireBall", 5.0, 12, 12}),
                         [](const ::testing::TestParamInfo<HazardCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(HazardTiming, PausedSecondsDoNotCount) {
    test::GameHarness game;
    startWithoutCharacter(game, 10, 2);
    ASSERT_TRUE(game.frameUntil([&] { return game.world().findPath("FireBall") != nullptr; }));
    const Ref<GameObject> first = game.world().findPath("FireBall");
    const double firstAt = game.world().time().time();
    game.run().isPause = true;
    game.frames(90);
    game.run().isPause = false;
    // The next fireball is the one that counts: the first may end by its own timer.
    ASSERT_TRUE(game.frameUntil(
        [&] {
            const GameObject* next = game.world().findPath("FireBall");
            return next != nullptr && next != first.get();
        },
        2000));
    EXPECT_TRUE(withinInterval(game.world().time().time() - firstAt, 15))
        << game.world().time().time() - firstAt;
}

TEST(HazardTiming, NoHazardOnOtherLevels) {
    for (int level : {5, 12}) {
        test::GameHarness game;
        game.storeLevel(level);
        game.run().startLevel();
        game.frames(360);
        EXPECT_EQ(game.world().findPath("Bird"), nullptr) << "level " << level;
    }
}

TEST(CameraFollow, StopRemovesTheBirdAndSpawnsNoMore) {
    test::GameHarness game;
    game.follower().StopHurdleCoroutines();
    game.storeLevel(10);
    game.run().startLevel();
    ASSERT_TRUE(game.frameUntil([&] { return game.world().findPath("Bird") != nullptr; }));
    game.follower().StopHurdleCoroutines();
    game.frames();
    EXPECT_EQ(game.world().findPath("Bird"), nullptr);
    game.frames(20 * 30);
    EXPECT_EQ(game.world().findPath("Bird"), nullptr);
}

TEST(CameraFollow, RestartingTheBirdRoutineRestartsItsFirstDelay) {
    test::GameHarness game;
    game.storeLevel(10);
    game.run().startLevel();
    game.frames(15);
    game.follower().spawnBirdHurdle();
    const double restarted = game.world().time().time();
    ASSERT_TRUE(game.frameUntil([&] { return game.world().findPath("Bird") != nullptr; }));
    EXPECT_GE(game.world().time().time() - restarted, 1.0 - 1e-3);
}

TEST(BirdController, FliesLeftAndDropsOneEggThatExpires) {
    test::GameHarness game;
    game.storeLevel(10);
    // Seeded here, after the menus' start has drawn the day's missions, so the run draws
    // the egg timing this test was written for.
    game.world().random().seed(1234);
    game.run().startLevel();
    ASSERT_TRUE(game.frameUntil([&] { return game.world().findPath("Bird") != nullptr; }));
    const Ref<GameObject> bird = game.world().findPath("Bird");
    const double spawnedAt = game.world().time().time();
    const float startX = bird->transform().position().x;

    ASSERT_TRUE(game.frameUntil([&] { return game.world().findPath("Egg") != nullptr; }, 400));
    const double eggAfter = game.world().time().time() - spawnedAt;
    // The egg comes 1 s plus 2–6 counted seconds after the bird, each quarter-second wait
    // ending on a frame.
    EXPECT_GE(eggAfter, 3.0);
    EXPECT_LE(eggAfter, 7.0 + 25 * kGameFrame);
    const Ref<GameObject> egg = game.world().findPath("Egg");
    const double droppedAt = game.world().time().time();
    ASSERT_TRUE(game.frameUntil([&] { return !egg; }, 400));
    EXPECT_NEAR(game.world().time().time() - droppedAt, 4.0, 2 * kGameFrame);

    const double flown = game.world().time().time() - spawnedAt;
    EXPECT_NEAR(startX - bird->transform().position().x, 0.8 * flown, 0.1);
    ASSERT_TRUE(
        game.frameUntil([&] { return game.world().findPath("Bird") != bird.get(); }, 20 * 30));
    EXPECT_EQ(game.world().findObjectsOfType<eggController>().size(), 0u);
}

}  // namespace
}  // namespace leap
