/*
 * Lets the bot play the endless mode, first by stepping a session directly and then through the
 * command line. The direct runs use one seed in three environments; before each step the bot acts,
 * and after it the test looks for the environment's hazard and now and then counts the platforms.
 * The command-line run lasts 60 seconds and is judged by its exit code and the distance it prints.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/autoplay_bot.hpp"
#include "app/command_line.hpp"
#include "app/game_session.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/world.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

/// Past the first hazard waves, at 200.
constexpr int kGoal = 260;
// Ends a run that stops making progress, which then fails the distance check instead of looping
// forever.
constexpr long kMaxFrames = 200'000;

struct EnvironmentCase {
    const char* name;
    int environment;
    /// The airborne hazard of the environment's waves.
    const char* hazard;
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) {
    *out << c.name;
}

// Empty references, objects already being destroyed and objects without a platformHandler are left
// out of the count.
int platformsInPlay(const SceneHandler& run) {
    int count = 0;
    for (const Ref<GameObject>& platform : run.platformSpawner->allSpawnedPlatforms) {
        count += platform && !platform->isDestroying() &&
                 platform->getComponent<platformHandler>() != nullptr;
    }
    return count;
}

class InfiniteAutoplay : public ::testing::TestWithParam<EnvironmentCase> {};

// The bot runs the endless row as a player would, past distance 200, where the hazard
// waves begin, with the same six platforms in play all the way.
TEST_P(InfiniteAutoplay, PassesTheFirstHazardWavesWithSixPlatformsInPlay) {
    test::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.infinite = true;
    options.dataDir = dir.path();
    options.seed = 1;
    options.environment = GetParam().environment;

    GameSession session(options);
    AutoplayBot bot = AutoplayBot::infiniteRun(session);
    // A reference into the session's world, so distanceCovered is the current value on each pass
    // of the loop.
    const SceneHandler& run = SceneHandler::Instance(session.world());
    bool hazardSeen = false;
    std::vector<int> counts;
    for (long frame = 0; frame < kMaxFrames && run.distanceCovered < kGoal; ++frame) {
        ASSERT_TRUE(bot.beforeFrame()) << "the run ended at distance " << run.distanceCovered;
        session.step(GameSession::kHeadlessFrameSeconds);
        // Remembers a sighting, since the hazard may be gone again by the time the loop ends.
        hazardSeen = hazardSeen || session.world().findPath(GetParam().hazard) != nullptr;
        // Samples after frames 0, 600, 1200 and so on. The check for more than five samples thus
        // needs a run that gets at least as far as frame 3000.
        if (frame % 600 == 0) {
            counts.push_back(platformsInPlay(run));
        }
    }
    EXPECT_GE(run.distanceCovered, kGoal);
    EXPECT_TRUE(hazardSeen);
    ASSERT_GT(counts.size(), 5u);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i], 6) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, InfiniteAutoplay,
                         ::testing::Values(EnvironmentCase{"Basic", 0, "Bird"},
                                           EnvironmentCase{"Snow", 1, "SnowBall"},
                                           EnvironmentCase{"Lava", 2, "FireBall"}),
                         ::testing::PrintToStringParamName());

TEST(InfiniteAutoplayCommand, PrintsTheDistanceWhenItsTimeIsUp) {
    test::TempDir dir;
    ::testing::internal::CaptureStdout();
    const int code = runCommandLine({"--headless", "--autoplay", "--infinite", "--seed", "1",
                                     "--seconds", "60", "--data-dir", dir.path().string()});
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    std::smatch found;
    // regex_match has to cover the whole output, so an extra line fails it. The assertion stops
    // the test before found[1] is read without a match.
    ASSERT_TRUE(std::regex_match(printed, found,
                                 std::regex("infinite: distance ([0-9]+) after 60 seconds, "
                                            "[0-9]+ lives left\n")))
        << printed;
    EXPECT_GT(std::stoi(found[1].str()), 50);
}

}  // namespace
}  // namespace leap
