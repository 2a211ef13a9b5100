/*
 * Checks the fifty-row track of level rewards: which rows are locked, claimable or claimed, what a
 * claim pays and that it lasts. A row's state follows from two saved facts, the next Classic level
 * and the row's own claimed mark, so profile() seeds just those before the scene starts.
 * openScreen() then leads to the track, and stateOf() reads a row back from its button, mark and
 * pictures. The harness starts the scene on construction here, and its store lives on through
 * restart(), which stands for a new session.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/pref_keys.hpp"
#include "menus/environment_selection_screen.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "progression/progress_reward_handler.hpp"
#include "progression/ui_progress_reward.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kScreen = "Canvas/ProgressRewardsScreen";

// Levels count from one here and in the scene, so the number is used as it is; row() subtracts one
// for the list.
std::string rowPath(int level) {
    return std::string(kScreen) + "/Track/Content/Level" + std::to_string(level) + "/Card";
}

/// The real main scene on a profile whose next Classic level is `levelNumber`, with the
/// level rewards of `claimed` levels already taken.
GameHarness::Options profile(int levelNumber, std::function<bool(int)> claimed = nullptr) {
    GameHarness::Options options;
    // Captured by value, since the callback is kept in the options and runs after this function
    // has returned.
    options.prepare = [levelNumber, claimed](MemoryStore& store) {
        // Level 1 leaves the entry out, as on a profile that has never saved it.
        if (levelNumber != 1) {
            store.setInt(keys::kLevelNumber, levelNumber);
        }
        // An empty function tests as false and skips the loop; calling it would throw.
        for (int level = 1; claimed && level <= 50; ++level) {
            if (claimed(level)) {
                store.setInt(keys::isRewardeClaimed(level), 1);
            }
        }
    };
    return options;
}

void openScreen(GameHarness& game) {
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(game.press("Canvas/MainMenu/ProgressRewardsButton"));
    ASSERT_TRUE(game.isShown(kScreen));
}

// Fetched on every use, because a restart builds the scene anew.
ProgressRewardHandler& rewards(GameHarness& game) {
    return *game.menu().ProgressRewardsScreen->getComponent<ProgressRewardHandler>();
}

UI_ProgressReward& row(GameHarness& game, int level) {
    return *rewards(game).UI_allProgressRewards[static_cast<std::size_t>(level - 1)];
}

/// Whether a row offers its claim, shows it locked, or shows it taken.
enum class RowState { Locked, Claimable, Claimed };

// The screen must be open, as activeInHierarchy() is false under a hidden parent. The button and
// the mark decide the state; the three pictures are checked against it, so a row whose looks and
// button disagree fails here for the calling test.
RowState stateOf(GameHarness& game, int level) {
    UI_ProgressReward& line = row(game, level);
    const bool button = line.claimButton->gameObject().activeInHierarchy();
    const bool mark = line.claimedImage->gameObject().activeInHierarchy();
    if (!button && mark) {
        return RowState::Claimed;
    }
    EXPECT_TRUE(button) << "level " << level << " shows neither its claim nor its mark";
    const bool active = line.levelBG->sprite() == rewards(game).activeLevelBG &&
                        line.crownBG->sprite() == rewards(game).activeCrownBG &&
                        line.bar->sprite() == rewards(game).activeBarBG;
    const bool inactive = line.levelBG->sprite() == rewards(game).inactivelevelBG &&
                          line.crownBG->sprite() == rewards(game).inactiveCrownBG &&
                          line.bar->sprite() == rewards(game).inactiveBarBG;
    if (line.claimButton->interactable()) {
        EXPECT_TRUE(active) << "level " << level << " is claimable with the inactive pictures";
        return RowState::Claimable;
    }
    EXPECT_TRUE(inactive) << "level " << level << " is locked with the active pictures";
    return RowState::Locked;
}

TEST(ProgressRewards, AFreshProfileHasEveryRowLockedAndCompletingLevelOneOpensOnlyItsRow) {
    GameHarness game;
    openScreen(game);
    for (int level = 1; level <= 50; ++level) {
        EXPECT_EQ(stateOf(game, level), RowState::Locked) << "level " << level;
    }
    EXPECT_EQ(game.text(rowPath(1) + "/RewardCount"), "50");
    EXPECT_EQ(game.text(rowPath(1) + "/CrownLevelNumber"), "1");

    // Level 1 completed in an earlier session.
    game.store.setInt(keys::kLevelNumber, 2);
    game.restart();
    openScreen(game);
    EXPECT_EQ(stateOf(game, 1), RowState::Claimable);
    for (int level = 2; level <= 50; ++level) {
        EXPECT_EQ(stateOf(game, level), RowState::Locked) << "level " << level;
    }
}

TEST(ProgressRewards, LevelFiftyStaysLockedUntilTheLevelNumberPassesIt) {
    // A level counts as completed when the saved number is above it: 50 opens row 49, and 51 opens
    // row 50 too.
    for (const int levelNumber : {50, 51}) {
        SCOPED_TRACE("LevelNumber " + std::to_string(levelNumber));
        GameHarness game(profile(levelNumber, [](int level) { return level < 49; }));
        openScreen(game);
        EXPECT_EQ(stateOf(game, 49), RowState::Claimable);
        EXPECT_EQ(stateOf(game, 50), levelNumber > 50 ? RowState::Claimable : RowState::Locked);
    }
}

struct ClaimCase {
    const char* name;
    int level;
    const char* shown;
    /// The saved value the claim changes, its value before and after.
    std::string key;
    int before;
    int after;
};

void PrintTo(const ClaimCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgressRewardClaim : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(ProgressRewardClaim, PaysTheRowsRewardOnceAndMarksItClaimed) {
    const ClaimCase& c = GetParam();
    // Every earlier reward is taken, so the screen opens on this row.
    GameHarness game(profile(51, [&c](int level) { return level < c.level; }));
    openScreen(game);
    // The label isn't always an amount: an environment shows its name, such as SNOW.
    EXPECT_EQ(game.text(rowPath(c.level) + "/RewardCount"), c.shown);
    EXPECT_EQ(game.pref(c.key), c.before);
    ASSERT_TRUE(game.press(rowPath(c.level) + "/ClaimButton"));
    EXPECT_EQ(game.pref(c.key), c.after);
    EXPECT_EQ(game.pref(keys::isRewardeClaimed(c.level)), 1);
    EXPECT_EQ(stateOf(game, c.level), RowState::Claimed);
    // The button is hidden by now, so press() must fail and the balance must stay.
    EXPECT_FALSE(game.press(rowPath(c.level) + "/ClaimButton")) << "no second claim";
    EXPECT_EQ(game.pref(c.key), c.after);
}

// Balances start at 0, except for the three consumables, which a new profile holds 5 of: 5 + 3 =
// 8. Environments go from 0 to 1 as an unlocked mark. The coin rows fit fifty a level: 1 * 50 = 50
// and 49 * 50 = 2450.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressRewardClaim,
    ::testing::Values(
        ClaimCase{"LevelOneCoins", 1, "50", std::string(keys::kCoins), 0, 50},
        ClaimCase{"LevelThreeGems", 3, "3", std::string(keys::kGems), 0, 3},
        ClaimCase{"LevelFortyNineCoins", 49, "2450", std::string(keys::kCoins), 0, 2450},
        ClaimCase{"LevelTenSnow", 10, "SNOW", std::string(keys::kEnv2), 0, 1},
        ClaimCase{"LevelFifteenShields", 15, "3", std::string(keys::kShieldCount), 5, 8},
        ClaimCase{"LevelTwentyFiveLava", 25, "LAVA", std::string(keys::kEnv3), 0, 1},
        ClaimCase{"LevelThirtyInvincibility", 30, "3", std::string(keys::kInvincibilityCount), 5,
                  8},
        ClaimCase{"LevelFortyPrecision", 40, "3", std::string(keys::kParabolaCount), 5, 8},
        ClaimCase{"LevelFiftyGems", 50, "100", std::string(keys::kGems), 0, 100}),
    [](const ::testing::TestParamInfo<ClaimCase>& param) { return std::string(param.param.name); });

TEST(ProgressRewards, ACharacterRewardOwnsThatCharacter) {
    // Next level 6 with rows 1 to 4 taken leaves row 5 as the one to claim.
    GameHarness game(profile(6, [](int level) { return level < 5; }));
    openScreen(game);
    // Makes sure the row really is a character reward; the first picture goes with character flag
    // 1.
    ASSERT_EQ(row(game, 5).rewardImage->sprite(), rewards(game).characterSprites[0]);
    ASSERT_TRUE(game.press(rowPath(5) + "/ClaimButton"));
    EXPECT_EQ(game.store.getText(keys::characterFlag(1), "false"), "true");
    EXPECT_EQ(game.store.getText(keys::characterFlag(2), "false"), "false");
}

TEST(ProgressRewards, AClaimStaysClaimedWhenTheScreenIsShownAgainAndAfterARestart) {
    // No rows are taken, so 1 and 2 are both claimable; claiming 1 must leave 2 open.
    GameHarness game(profile(3));
    openScreen(game);
    ASSERT_TRUE(game.press(rowPath(1) + "/ClaimButton"));
    EXPECT_TRUE(game.isShown(std::string(kScreen) + "/ClaimEffect")) << "it left the button";
    ASSERT_TRUE(game.gameSeconds(1.1));
    EXPECT_FALSE(game.isShown(std::string(kScreen) + "/ClaimEffect"));
    ASSERT_TRUE(game.press(std::string(kScreen) + "/CloseButton"));
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));
    EXPECT_EQ(game.text("Canvas/MainMenu/CoinBar/CoinsText"), "50");
    // The offers are already closed, so openScreen(), which expects to close them, isn't used
    // here.
    ASSERT_TRUE(game.press("Canvas/MainMenu/ProgressRewardsButton"));
    EXPECT_EQ(stateOf(game, 1), RowState::Claimed);
    EXPECT_EQ(stateOf(game, 2), RowState::Claimable);

    game.restart();
    openScreen(game);
    EXPECT_EQ(stateOf(game, 1), RowState::Claimed);
    EXPECT_EQ(stateOf(game, 2), RowState::Claimable);
    EXPECT_EQ(game.pref(keys::kCoins), 50);
}

TEST(ProgressRewards, TheSnowRewardOpensTheSnowCardOfTheEnvironments) {
    GameHarness game(profile(11, [](int level) { return level < 10; }));
    openScreen(game);
    ASSERT_TRUE(game.press(rowPath(10) + "/ClaimButton"));
    ASSERT_TRUE(game.press(std::string(kScreen) + "/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    // Two frames let the character screen come up before its button is pressed.
    game.frames(2);
    ASSERT_TRUE(game.press("Canvas/CharacterSelectionScreen/Panel/SelectedButton"));
    const auto& environments =
        *game.find("Canvas/EnvironmentSelectionScreen")->getComponent<EnvironmentSelectionScreen>();
    // White is the colour of an open environment, and the dark grey of env3 shows that it is still
    // locked: the claim opened the snow card and left lava alone.
    EXPECT_EQ(environments.env2Play->color(), Color::white());
    EXPECT_EQ(environments.env3Play->color(), (Color{0.33f, 0.33f, 0.33f, 1.0f}));
}

}  // namespace
}  // namespace leap
