#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_bot.hpp"
#include "app/difficulty_survey.hpp"
#include "app/game_session.hpp"
#include "gameplay/scene_handler.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

constexpr int kLevels = 50;
/// A safety stop far beyond any real run (the bot gives up on a level by itself).
constexpr long kMaxFrames = 4'000'000;
constexpr const char* kEnvironments[] = {"Basic", "Snow", "Lava"};

/// An environment and a layout seed.
struct BotRun {
    int environment = 0;
    std::uint32_t seed = 0;
};

void PrintTo(const BotRun& run, std::ostream* out) {
    *out << kEnvironments[run.environment] << " seed " << run.seed;
}

std::vector<BotRun> allRuns() {
    std::vector<BotRun> runs;
    // Seed 27 lays a final ground that reaches back over a low last platform.
    for (int environment = 0; environment < 3; ++environment) {
        for (const std::uint32_t seed : {3u, 27u, 101u, 2024u, 7u}) {
            runs.push_back({environment, seed});
        }
    }
    return runs;
}

std::string runName(const ::testing::TestParamInfo<BotRun>& run) {
    return std::string(kEnvironments[run.param.environment]) + "Seed" +
           std::to_string(run.param.seed);
}

class AutoplayTable : public ::testing::TestWithParam<BotRun> {};

// The bot plays as a player would, through the HUD, watching the airborne hazards: every
// level of the first fifty is cleared in each environment, never on the last life and
// without being knocked off by a hazard, and it prints nothing but one line per level.
TEST_P(AutoplayTable, ClearsLevelsOneToFiftyWithLivesLeft) {
    const BotRun run = GetParam();
    test::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = dir.path();
    options.seed = run.seed;
    options.level = 1;
    options.environment = run.environment;
    options.levels = kLevels;

    ::testing::internal::CaptureStdout();
    std::vector<int> livesAtCompletion;
    int completed = 0;
    int failed = 0;
    int hazardHits = 0;
    {
        GameSession session(options);
        AutoplayBot bot(session, kLevels);
        long frames = 0;
        while (bot.beforeFrame() && ++frames < kMaxFrames) {
            if (bot.completed() != completed) {
                completed = bot.completed();
                livesAtCompletion.push_back(SceneHandler::Instance(session.world()).Lives);
            }
            session.step(GameSession::kHeadlessFrameSeconds);
        }
        if (bot.completed() != completed) {
            livesAtCompletion.push_back(SceneHandler::Instance(session.world()).Lives);
        }
        completed = bot.completed();
        failed = bot.failed();
        hazardHits = bot.hazardHits();
    }
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(completed, kLevels);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(hazardHits, 0);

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

INSTANTIATE_TEST_SUITE_P(Environments, AutoplayTable, ::testing::ValuesIn(allRuns()), runName);

/// An environment, and bounds on the share of its idle runs in which a life is lost.
struct IdleCase {
    int environment = 0;
    float fewestHit = 0.0f;
    float mostHit = 0.0f;
};

void PrintTo(const IdleCase& c, std::ostream* out) {
    *out << kEnvironments[c.environment];
}

class IdlePlayer : public ::testing::TestWithParam<IdleCase> {};

// A player who stands still for a minute of game time on each hazard level (10, 15, … 50,
// three seeds each) is hit now and then: the hazards come at the character, but not every
// one lands on it. Every hit was in plain sight for most of a second of real time before
// it landed, long enough to walk or jump out of its way. The line printed is the table.
TEST_P(IdlePlayer, IsHitSometimesAndAlwaysSeesItComing) {
    const IdleCase c = GetParam();
    constexpr double kIdleGameSeconds = 60.0;
    constexpr float kLeastWarningSeconds = 0.9f;
    int runs = 0;
    int runsHit = 0;
    int livesLost = 0;
    float leastWarning = 1e9f;
    for (int level = 10; level <= kLevels; level += 5) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            const IdleRun idle = idleOnLevel(level, c.environment, seed, kIdleGameSeconds);
            ++runs;
            runsHit += idle.livesLost > 0 ? 1 : 0;
            livesLost += idle.livesLost;
            for (const float warning : idle.warningSeconds) {
                leastWarning = std::min(leastWarning, warning);
                EXPECT_GE(warning, kLeastWarningSeconds) << "level " << level << " seed " << seed;
            }
        }
    }
    std::printf(
        "idle player, %s: a life lost in %d of %d runs, %d lives in all, least warning "
        "%.2f s\n",
        kEnvironments[c.environment], runsHit, runs, livesLost, leastWarning);
    const float share = static_cast<float>(runsHit) / static_cast<float>(runs);
    EXPECT_GE(share, c.fewestHit);
    EXPECT_LE(share, c.mostHit);
}

std::string idleName(const ::testing::TestParamInfo<IdleCase>& c) {
    return kEnvironments[c.param.environment];
}

INSTANTIATE_TEST_SUITE_P(HazardLevels, IdlePlayer,
                         ::testing::Values(IdleCase{0, 0.2f, 0.9f}, IdleCase{1, 0.2f, 0.9f},
                                           IdleCase{2, 0.2f, 0.9f}),
                         idleName);

}  // namespace
}  // namespace leap
