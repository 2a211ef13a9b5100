#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/level_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/snow_ball_controller.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr int kLevel = 7;
constexpr const char* kLevelComplete = "Canvas/LevelCompleteScreen";
constexpr const char* kNext = "Canvas/LevelCompleteScreen/Panel/NextButton";

/// The progression events of the analytics log, as "Start Level_7", "Complete Level_7".
std::vector<std::string> progressionLog(const GameHarness& game) {
    std::vector<std::string> log;
    for (const AnalyticsEvent& event : game.analytics.events()) {
        if (event.kind != "progression") {
            continue;
        }
        const auto status = std::get<std::int64_t>(event.fields[0].value);
        const std::string& level = std::get<std::string>(event.fields[1].value);
        const char* word = status == static_cast<std::int64_t>(ProgressionStatus::Start) ? "Start"
                           : status == static_cast<std::int64_t>(ProgressionStatus::Complete)
                               ? "Complete"
                               : "Fail";
        log.push_back(std::string(word) + " " + level);
    }
    return log;
}

struct NextCase {
    const char* name;
    /// Frames the level-complete screen is up before Next is tapped.
    int framesShown;
};

void PrintTo(const NextCase& c, std::ostream* out) {
    *out << c.name;
}

class NextRightAfterLanding : public ::testing::TestWithParam<NextCase> {};

// The landing that completes a level keeps touching the final platform, and the character
// may reach the final point just after; none of that may reach the run Next starts.
TEST_P(NextRightAfterLanding, StartsTheNextLevelWithoutCompletingIt) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(kLevel));
    ASSERT_TRUE(game.settle());
    const Ref<GameObject>& finalPlatform = game.run().platformSpawner->allSpawnedPlatforms.back();
    ASSERT_TRUE(finalPlatform);
    // Dropped just above the final platform's left edge: it lands and then slides on into
    // the final point, as a short jump does.
    game.player()->transform().setPosition(finalPlatform->transform().position() +
                                           Vec3{-1.0f, 1.5f, 0.0f});
    ASSERT_TRUE(game.frameUntil([&game] { return game.isShown(kLevelComplete); }, 300));
    game.frames(GetParam().framesShown);
    game.analytics.clear();

    ASSERT_TRUE(game.press(kNext));
    ASSERT_TRUE(game.gameSeconds(3.0));

    EXPECT_EQ(game.run().levelHandler->levelNumber, kLevel + 1);
    EXPECT_TRUE(game.run().isGamePlay);
    EXPECT_FALSE(game.isShown(kLevelComplete));
    // The arrival's second completion path may still report the level just finished, in
    // the order the physics reports the two; nothing may report the next one as done.
    std::vector<std::string> log = progressionLog(game);
    std::erase(log, "Complete " + events::levelProgression(kLevel));
    EXPECT_EQ(log, std::vector<std::string>{"Start " + events::levelProgression(kLevel + 1)});
}

INSTANTIATE_TEST_SUITE_P(Frames, NextRightAfterLanding,
                         ::testing::Values(NextCase{"OnTheFrameItOpens", 0},
                                           NextCase{"OneFrameLater", 1},
                                           NextCase{"TwoFramesLater", 2}),
                         [](const ::testing::TestParamInfo<NextCase>& next) {
                             return std::string(next.param.name);
                         });

// A snowball thrown at the character just before the player restarts from the pause screen
// would come down on the new character standing at the start.
TEST(RunHandover, PauseRestartLeavesNoThrownHazardForTheNewCharacter) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(10, 1));
    ASSERT_TRUE(game.settle());
    World& world = game.world();
    ASSERT_TRUE(game.frameUntil(
        [&world] { return world.findObjectOfType<SnowBallController>() != nullptr; }, 1200));
    game.frames(5);

    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/RestartButton"));
    EXPECT_EQ(world.findObjectOfType<SnowBallController>(), nullptr);
    // Short of the 5 s the new run waits before it throws its own first snowball.
    ASSERT_TRUE(game.gameSeconds(4.0));
    ASSERT_NE(game.player(), nullptr);
    EXPECT_FALSE(game.player()->hasTouchedFlyingHurdle);
    EXPECT_EQ(game.run().Lives, 3);
}

}  // namespace
}  // namespace leap
