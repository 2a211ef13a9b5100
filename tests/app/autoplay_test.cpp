#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/autoplay_bot.hpp"
#include "app/game_session.hpp"
#include "gameplay/scene_handler.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

constexpr int kLevels = 30;
/// A safety stop far beyond any real run (the bot gives up on a level by itself).
constexpr long kMaxFrames = 2'000'000;

/// An environment and a layout seed.
using Run = std::tuple<int, std::uint32_t>;

class AutoplayTable : public ::testing::TestWithParam<Run> {};

// The bot plays as a player would, through the HUD: every level of the first thirty is
// cleared in each environment, never on the last life, and it prints nothing but one
// line per level.
TEST_P(AutoplayTable, ClearsLevelsOneToThirtyWithLivesLeft) {
    const auto [environment, seed] = GetParam();
    test::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = dir.path();
    options.seed = seed;
    options.level = 1;
    options.environment = environment;
    options.levels = kLevels;

    ::testing::internal::CaptureStdout();
    std::vector<int> livesAtCompletion;
    int completed = 0;
    int failed = 0;
    {
        GameSession session(options);
        AutoplayBot bot(session, kLevels);
        long frames = 0;
        while (bot.beforeFrame() && ++frames < kMaxFrames) {
            if (bot.completed() != completed) {
                completed = bot.completed();
                livesAtCompletion.push_back(SceneHandler::Instance().Lives);
            }
            session.step(GameSession::kHeadlessFrameSeconds);
        }
        if (bot.completed() != completed) {
            livesAtCompletion.push_back(SceneHandler::Instance().Lives);
        }
        completed = bot.completed();
        failed = bot.failed();
    }
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(completed, kLevels);
    EXPECT_EQ(failed, 0);

    std::ostringstream expected;
    for (int level = 1; level <= kLevels; ++level) {
        expected << "level " << level << " complete\n";
    }
    EXPECT_EQ(printed, expected.str());
    ASSERT_EQ(livesAtCompletion.size(), static_cast<std::size_t>(kLevels));
    for (std::size_t i = 0; i < livesAtCompletion.size(); ++i) {
        EXPECT_GT(livesAtCompletion[i], 0) << "level " << i + 1;
    }
}

std::string runName(const ::testing::TestParamInfo<Run>& run) {
    static const char* const kEnvironments[] = {"Basic", "Snow", "Lava"};
    return std::string(kEnvironments[std::get<0>(run.param)]) + "Seed" +
           std::to_string(std::get<1>(run.param));
}

// Seed 27 lays a final ground that reaches back over a low last platform.
INSTANTIATE_TEST_SUITE_P(Environments, AutoplayTable,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(3u, 27u)),
                         runName);

}  // namespace
}  // namespace leap
