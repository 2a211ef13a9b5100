#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_bot.hpp"
#include "app/game_session.hpp"
#include "gameplay/scene_handler.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

constexpr int kLevels = 30;
constexpr std::uint32_t kSeed = 3;
/// A safety stop far beyond any real run (the bot gives up on a level by itself).
constexpr long kMaxFrames = 2'000'000;

class AutoplayTable : public ::testing::TestWithParam<int> {};

// The bot plays as a player would, through the HUD: every level of the first thirty is
// cleared in each environment, never on the last life, and it prints nothing but one
// line per level.
TEST_P(AutoplayTable, ClearsLevelsOneToThirtyWithLivesLeft) {
    const int environment = GetParam();
    test::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = dir.path();
    options.seed = kSeed;
    options.level = 1;
    options.environment = environment;
    options.levels = kLevels;

    ::testing::internal::CaptureStdout();
    std::vector<int> livesAtCompletion;
    {
        GameSession session(options);
        AutoplayBot bot(session, kLevels);
        long frames = 0;
        int completed = 0;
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
        EXPECT_EQ(bot.completed(), kLevels);
        EXPECT_EQ(bot.failed(), 0);
    }
    const std::string printed = ::testing::internal::GetCapturedStdout();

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

std::string environmentName(const ::testing::TestParamInfo<int>& environment) {
    static const char* const kNames[] = {"Basic", "Snow", "Lava"};
    return kNames[environment.param];
}

INSTANTIATE_TEST_SUITE_P(Environments, AutoplayTable, ::testing::Values(0, 1, 2), environmentName);

}  // namespace
}  // namespace leap
