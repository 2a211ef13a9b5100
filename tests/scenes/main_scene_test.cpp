/*
 * Plays levels 1, 2 and 6 through the real scene by pressing buttons and stepping frames, then
 * reads the outcome from the screens, the run state, the stored preferences and the audio counts.
 * The lesson helper does the jumping for levels 1 and 2, and both the level-complete and reward
 * tests build on it. A level must first be started and its opening control pressed, since there is
 * no player object before that. The last test covers the pause screen and the time scale it sets.
 */
#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/slider.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kHud = "Canvas/GamePlayScreen";
constexpr const char* kLevelComplete = "Canvas/LevelCompleteScreen";

/// Plays the jump lesson of levels 1 and 2: a tap each time the character stands and the
/// bar holds at full power, until the level is complete or a life is lost.
void playTheJumpLesson(GameHarness& game) {
    // The cap of 20 jumps ends the loop even if the level never finishes; level 1 needs four.
    int jumps = 0;
    const int livesAtStart = game.run().Lives;
    while (jumps < 20 && !game.isShown(kLevelComplete) && game.run().Lives == livesAtStart) {
        // The wait also ends when the level is complete or a life is lost, so the last landing
        // does not run into the limit of 600.
        const bool ready = game.frameUntil(
            [&game, livesAtStart] {
                const bool standing = game.player() != nullptr && game.player()->isGrounded;
                return (standing && game.hud().stopingSliderForTutorial) ||
                       game.isShown(kLevelComplete) || game.run().Lives != livesAtStart;
            },
            600);
        // A wait that ended for completion or a lost life has no held bar to tap on, so the loop
        // stops here instead of tapping once more.
        if (!ready || !game.hud().stopingSliderForTutorial) {
            break;
        }
        EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen/JumpHint"));
        EXPECT_TRUE(game.tapToJump());
        ++jumps;
        // Just after take-off the platform still reports a contact for one physics step.
        game.frames(5);
    }
    // Lets the frames after the last landing play out before the caller looks at the screens.
    game.frames(10);
}

TEST(MainScene, LevelOneGoesFromTheTutorialTapToTheLevelCompleteScreen) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(1));
    EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen/Tutorial1"));
    for (const char* other : {"Tutorial2", "Tutorial3", "Tutorial4", "Tutorial5"}) {
        EXPECT_FALSE(game.isShown(std::string(kHud) + "/" + other)) << other;
    }
    // The character exists only after the tutorial tap.
    EXPECT_EQ(game.player(), nullptr);

    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/Tutorial1/TapToPlay"));
    EXPECT_FALSE(game.isShown("Canvas/GamePlayScreen/Tutorial1"));
    ASSERT_NE(game.player(), nullptr);

    playTheJumpLesson(game);
    ASSERT_TRUE(game.isShown(kLevelComplete));
    // Three regular platforms and the final one, a jump each, with no life lost.
    EXPECT_EQ(game.run().Lives, 3);
    // One count per successful jump: 3 regular platforms + 1 final platform = 4.
    EXPECT_EQ(game.pref(keys::kJumpsDoneToday), 4);
    EXPECT_EQ(game.text("Canvas/LevelCompleteScreen/Panel/LevelText"), "Level 1");
    const int coins = game.player()->coinsCollected;
    // The screen shows the coins picked up in the run plus the level reward of 100, so 7 coins
    // collected would read "107".
    EXPECT_EQ(game.text("Canvas/LevelCompleteScreen/Panel/CoinsText"), std::to_string(coins + 100));
    EXPECT_EQ(game.audio().playCount(kLevelCompleteClip), 1u);
}

class FullPowerLevel : public ::testing::TestWithParam<std::tuple<int, int, std::uint32_t>> {};

// Clearing the level with all three lives left shows that a full-power jump reaches the next
// platform whatever the environment and the seed.
TEST_P(FullPowerLevel, IsClearedWithEveryJumpAtFullPower) {
    const auto [level, environment, seed] = GetParam();
    GameHarness game(seed);
    ASSERT_TRUE(game.startLevel(level, environment));
    // Level 1 begins with a tap on its tutorial panel, level 2 with a press of the parabola
    // power-up.
    const char* control = level == 1 ? "Canvas/GamePlayScreen/Tutorial1/TapToPlay"
                                     : "Canvas/GamePlayScreen/ParabolaPowerUp/Button";
    ASSERT_TRUE(game.press(control));
    playTheJumpLesson(game);
    EXPECT_TRUE(game.isShown(kLevelComplete));
    EXPECT_EQ(game.run().Lives, 3);
}

// Combine runs the full product: 2 levels x 3 environments x 5 seeds = 30 cases.
INSTANTIATE_TEST_SUITE_P(LessonLevels, FullPowerLevel,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 1, 2),
                                            ::testing::Values(1u, 7u, 42u, 99u, 2024u)));

// Returns void because the ASSERT macros need it.
void completeLevelOne(GameHarness& game) {
    ASSERT_TRUE(game.startLevel(1));
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/Tutorial1/TapToPlay"));
    playTheJumpLesson(game);
    ASSERT_TRUE(game.isShown(kLevelComplete));
}

TEST(MainScene, NextPaysTheRewardAdvancesTheLevelAndStartsItsTutorial) {
    GameHarness game;
    completeLevelOne(game);
    // Read before the press, because Next leaves the game without a player until the new level's
    // tutorial is answered.
    const int coins = game.player()->coinsCollected;
    ASSERT_TRUE(game.press("Canvas/LevelCompleteScreen/Panel/NextButton"));
    game.frames(5);
    EXPECT_FALSE(game.isShown(kLevelComplete));
    EXPECT_EQ(game.pref(keys::kLevelNumber), 2);
    // The total equals this run's coins plus 100 because the fresh game started with none.
    EXPECT_EQ(game.pref(keys::kCoins), coins + 100);
    EXPECT_EQ(game.pref(keys::kGems), 1);
    EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen/Tutorial2"));
    EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen/ParabolaPowerUp/Button"));
    EXPECT_FALSE(game.isShown("Canvas/GamePlayScreen/ShieldPowerUp"));
    EXPECT_EQ(game.player(), nullptr);
}

TEST(MainScene, PauseFreezesTheRunAndResumeGoesOn) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(6));
    ASSERT_TRUE(game.settle());
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    EXPECT_TRUE(game.isShown("Canvas/PauseScreen"));
    EXPECT_EQ(game.world().time().timeScale(), 0.0f);
    // Taken after the pause, so the 20 frames below must add exactly nothing to game time; that is
    // why plain equality is used on a double.
    const double pausedAt = game.world().timeState().time;
    game.frames(20);
    EXPECT_EQ(game.world().timeState().time, pausedAt);
    // The pause screen takes every tap: the character does not jump behind it.
    EXPECT_TRUE(game.tapToJump());
    EXPECT_TRUE(game.player()->isGrounded);

    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/ResumeButton"));
    EXPECT_FALSE(game.isShown("Canvas/PauseScreen"));
    // A running level goes at a time scale of 2, not 1, and resuming has to bring that back.
    EXPECT_EQ(game.world().time().timeScale(), 2.0f);
    // The bar is sampled after resuming, so a change within three frames can only come from the
    // run going on.
    const float value = game.hud().powerSlider->value();
    game.frames(3);
    EXPECT_NE(game.hud().powerSlider->value(), value);
    EXPECT_GT(game.world().timeState().time, pausedAt);
}

}  // namespace
}  // namespace leap
