#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/run_scene.hpp"
#include "platform/engine/time.hpp"

namespace leap::testing {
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

class HazardTiming : public ::testing::TestWithParam<HazardCase> {};

TEST_P(HazardTiming, FirstSpawnAndIntervalsFollowTheEnvironment) {
    const HazardCase& c = GetParam();
    RunScene scene;
    scene.storeLevel(10);
    scene.spawner->environmentNumber = c.environment;
    scene.run->startLevel();
    const double laidOut = Time::time();

    std::vector<double> spawns;
    Ref<GameObject> current;
    while (spawns.size() < 3 && Time::time() - laidOut < 60.0) {
        scene.step();
        GameObject* found = scene.world.findPath(c.name);
        if (found != nullptr && found != current.get()) {
            current = found;
            spawns.push_back(Time::time() - laidOut);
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
            EXPECT_EQ(scene.world.findPath(other), nullptr) << other;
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
    RunScene scene;
    scene.storeLevel(10);
    scene.spawner->environmentNumber = 2;
    scene.run->startLevel();
    ASSERT_TRUE(scene.stepUntil([&] { return scene.world.findPath("FireBall") != nullptr; }));
    const Ref<GameObject> first = scene.world.findPath("FireBall");
    const double firstAt = Time::time();
    scene.run->isPause = true;
    scene.step(90);
    scene.run->isPause = false;
    ASSERT_TRUE(scene.stepUntil([&] { return !first; }, 2000));
    EXPECT_TRUE(withinInterval(Time::time() - firstAt, 15)) << Time::time() - firstAt;
}

TEST(HazardTiming, NoHazardOnOtherLevels) {
    for (int level : {5, 12}) {
        RunScene scene;
        scene.storeLevel(level);
        scene.run->startLevel();
        scene.step(360);
        EXPECT_EQ(scene.world.findPath("Bird"), nullptr) << "level " << level;
    }
}

TEST(CameraFollow, StopRemovesTheBirdAndSpawnsNoMore) {
    RunScene scene;
    scene.follower->StopHurdleCoroutines();
    scene.storeLevel(10);
    scene.run->startLevel();
    ASSERT_TRUE(scene.stepUntil([&] { return scene.world.findPath("Bird") != nullptr; }));
    scene.follower->StopHurdleCoroutines();
    scene.step();
    EXPECT_EQ(scene.world.findPath("Bird"), nullptr);
    scene.step(20 * 30);
    EXPECT_EQ(scene.world.findPath("Bird"), nullptr);
}

TEST(CameraFollow, RestartingTheBirdRoutineRestartsItsFirstDelay) {
    RunScene scene;
    scene.storeLevel(10);
    scene.run->startLevel();
    scene.step(15);
    scene.follower->spawnBirdHurdle();
    const double restarted = Time::time();
    ASSERT_TRUE(scene.stepUntil([&] { return scene.world.findPath("Bird") != nullptr; }));
    EXPECT_GE(Time::time() - restarted, 1.0 - 1e-3);
}

TEST(BirdController, FliesLeftAndDropsOneEggThatExpires) {
    RunScene scene;
    scene.storeLevel(10);
    scene.run->startLevel();
    ASSERT_TRUE(scene.stepUntil([&] { return scene.world.findPath("Bird") != nullptr; }));
    const Ref<GameObject> bird = scene.world.findPath("Bird");
    const double spawnedAt = Time::time();
    const float startX = bird->transform().position().x;

    ASSERT_TRUE(scene.stepUntil([&] { return scene.world.findPath("Egg") != nullptr; }, 400));
    const double eggAfter = Time::time() - spawnedAt;
    // The egg comes 1 s plus 2–6 counted seconds after the bird, each quarter-second wait
    // ending on a frame.
    EXPECT_GE(eggAfter, 3.0);
    EXPECT_LE(eggAfter, 7.0 + 25 * kGameFrame);
    const Ref<GameObject> egg = scene.world.findPath("Egg");
    const double droppedAt = Time::time();
    ASSERT_TRUE(scene.stepUntil([&] { return !egg; }, 400));
    EXPECT_NEAR(Time::time() - droppedAt, 4.0, 2 * kGameFrame);

    const double flown = Time::time() - spawnedAt;
    EXPECT_NEAR(startX - bird->transform().position().x, 0.8 * flown, 0.1);
    ASSERT_TRUE(
        scene.stepUntil([&] { return scene.world.findPath("Bird") != bird.get(); }, 20 * 30));
    EXPECT_EQ(scene.world.findObjectsOfType<eggController>().size(), 0u);
}

}  // namespace
}  // namespace leap::testing
