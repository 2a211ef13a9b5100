/*
 * Plays the real main scene through the harness and checks how daily missions are drawn, restored,
 * claimed, timed and replaced. The tests write saved values and set the clock first, then boot the
 * scene, open the screen and compare what it shows with what the store holds. Store and clock are
 * the shared state, and both carry over a restart. Wall time moves when a test moves it, while
 * frames and game seconds run the scene itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "core/pref_keys.hpp"
#include "core/tick_text.hpp"
#include "platform/services/clock.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "progression/daily_mission_handler.hpp"
#include "progression/ui_mission_tab.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kScreen = "Canvas/DailyMissionsScreen";
constexpr const char* kTimer = "Canvas/DailyMissionsScreen/Panel/Timer/Text";
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
/// Catalogue entries of the shipped content the tests set up by hand.
constexpr int kCompleteTwoLevels = 1;
// Mission ids count from one, so id 6 is found at index 5 of allMissions.
constexpr int kMakeThreeJumps = 6;
constexpr int kSpendTenGems = 7;

std::string rowPath(int slot) {
    return std::string(kScreen) + "/Panel/Mission" + std::to_string(slot + 1);
}

/// The real main scene on a clock that stands still until the test moves it.
class DailyMissionsTest : public ::testing::Test {
protected:
    // Set before boot(), since the scene compares the clock with the saved period start as it
    // comes up.
    DailyMissionsTest() { game.clock.set(kStart); }

    // Seed the store before this call. The helper returns void because the ASSERT_ macros need
    // that; a failed one leaves the helper, not the test.
    void boot() {
        game.start();
        ASSERT_TRUE(game.closeSpecialOffers());
    }
    void openScreen() {
        ASSERT_TRUE(game.press("Canvas/MainMenu/DailyMissionsButton"));
        ASSERT_TRUE(game.isShown(kScreen));
    }
    /// A period that began an hour ago with these missions in slots 0, 1 and 2.
    void savedSet(int first, int second, int third) {
        // One hour of the day is used up at kStart, so 23 hours are left. Call this before boot(),
        // which is where the set is read back.
        game.store.setText(keys::kDailyMissionStartTime,
                           tickText(kStart - 3600 * Clock::kTicksPerSecond));
        game.store.setInt(keys::todayMission(0), first);
        game.store.setInt(keys::todayMission(1), second);
        game.store.setInt(keys::todayMission(2), third);
    }
    // Looked up on each call, since a restart replaces the handler; don't keep the reference
    // across one.
    DailyMissionHandler& missions() {
        return *game.find(kScreen)->getComponent<DailyMissionHandler>();
    }
    UI_MissionTab& row(int slot) {
        return *game.find(rowPath(slot))->getComponent<UI_MissionTab>();
    }
    bool claimable(int slot) { return row(slot).claimBtn->interactable(); }
    bool shownClaimed(int slot) {
        return !game.isShown(rowPath(slot) + "/ClaimButton") &&
               game.isShown(rowPath(slot) + "/CompletedImage");
    }
    // A set drops duplicates, so a size of three shows that the slots hold different missions.
    std::set<int> savedMissions() {
        return {game.pref(keys::todayMission(0)), game.pref(keys::todayMission(1)),
                game.pref(keys::todayMission(2))};
    }

    const std::uint64_t kStart = Clock::ticksFromDate(2026, 5, 4, 18, 0);
    GameHarness game{GameHarness::startedLater()};
};

TEST_F(DailyMissionsTest, AFirstLaunchDrawsThreeDifferentMissionsWithCountersAtZero) {
    // Leftover counters without a saved period start: the launch must count as a first one and
    // clear them.
    game.store.setInt(keys::kJumpsDoneToday, 12);
    game.store.setInt(keys::kCoinsSpentToday, 400);
    boot();
    EXPECT_EQ(game.store.getText(keys::kDailyMissionStartTime, ""), tickText(kStart));
    const std::set<int> drawn = savedMissions();
    EXPECT_EQ(drawn.size(), 3u);
    for (const int id : drawn) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, static_cast<int>(missions().allMissions.size()));
    }
    for (const std::string_view counter : keys::kDailyCounters) {
        // The fallback of -1 tells a stored zero from a missing entry.
        EXPECT_EQ(game.pref(counter, -1), 0) << counter;
    }
    EXPECT_FALSE(game.isShown(kScreen)) << "hidden a second after its start";

    openScreen();
    game.frames(1);
    EXPECT_EQ(game.text(kTimer), "24:00:00");
    for (int slot = 0; slot < 3; ++slot) {
        const Missions& mission =
            missions()
                .allMissions[static_cast<std::size_t>(game.pref(keys::todayMission(slot)) - 1)];
        EXPECT_EQ(game.text(rowPath(slot) + "/Description"), mission.missionDescription);
        EXPECT_EQ(game.text(rowPath(slot) + "/RewardCount"), std::to_string(mission.rewardValue));
        EXPECT_EQ(game.text(rowPath(slot) + "/ProgressCount"),
                  "0/" + std::to_string(mission.missionTarget));
        EXPECT_FALSE(claimable(slot));
        EXPECT_EQ(row(slot).rewardImage->sprite(), mission.rewardType == RewardType::GEM
                                                       ? missions().gemReward
                                                       : missions().coinReward);
    }
}

TEST_F(DailyMissionsTest,
       ThePeriodEndingWhileShownOrAClockSetBackDrawsANewSetAndResetsTheCounters) {
    // A day forward ends up 25 hours after the saved start, past the end. Two days back ends up 47
    // hours before it, which must count as a new period too.
    for (const std::int64_t moveSeconds : {kDaySeconds, -2 * kDaySeconds}) {
        SCOPED_TRACE("clock moved " + std::to_string(moveSeconds) + " s");
        savedSet(kCompleteTwoLevels, kMakeThreeJumps, kSpendTenGems);
        game.store.setInt(keys::kJumpsDoneToday, 2);
        game.store.setInt(keys::kDiedToday, 1);
        // Marks a mission of the old set as paid. If the new draw picks the same id again, a mark
        // left behind would show the row as claimed.
        game.store.setInt(keys::rewardRecieved(kMakeThreeJumps), 1);
        // Undoes the previous pass's move; after the forward one, the freshly saved set would
        // already be out of date at boot.
        game.clock.set(kStart);
        boot();
        openScreen();
        EXPECT_EQ(savedMissions(), (std::set<int>{1, 6, 7})) << "the saved set is restored";
        game.clock.advanceSeconds(moveSeconds);
        game.frames(1);
        EXPECT_EQ(game.store.getText(keys::kDailyMissionStartTime, ""),
                  tickText(game.clock.nowTicks()));
        EXPECT_EQ(game.pref(keys::kJumpsDoneToday, -1), 0);
        EXPECT_EQ(game.pref(keys::kDiedToday, -1), 0);
        EXPECT_EQ(savedMissions().size(), 3u);
        EXPECT_EQ(game.text(kTimer), "24:00:00");
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_FALSE(shownClaimed(slot));
            // The target comes from the row's own bar, so the check holds for whichever mission
            // was drawn.
            EXPECT_EQ(game.text(rowPath(slot) + "/ProgressCount"),
                      "0/" + std::to_string(static_cast<int>(row(slot).missionBar->maxValue())));
            EXPECT_EQ(game.pref(keys::rewardRecieved(row(slot).assignedMissionID), -1), 0);
        }
    }
}

struct ClaimCase {
    const char* name;
    int jumps;
    bool claimable;
};

void PrintTo(const ClaimCase& c, std::ostream* out) {
    *out << c.name;
}

// TestWithParam brings its own ::testing::Test base, so the parameter interface is added to the
// existing fixture instead.
class DailyMissionClaim : public DailyMissionsTest,
                          public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(DailyMissionClaim, OpensAtTheTargetAndPaysOnce) {
    const ClaimCase& c = GetParam();
    savedSet(kMakeThreeJumps, kCompleteTwoLevels, kSpendTenGems);
    game.store.setInt(keys::kJumpsDoneToday, c.jumps);
    boot();
    openScreen();
    EXPECT_EQ(claimable(0), c.claimable);
    // The bar stops at the target: 40 jumps show as 3.
    EXPECT_EQ(row(0).missionBar->value(), std::min(c.jumps, 3));
    if (!c.claimable) {
        EXPECT_FALSE(game.press(rowPath(0) + "/ClaimButton"));
        return;
    }
    ASSERT_TRUE(game.press(rowPath(0) + "/ClaimButton"));
    EXPECT_EQ(game.pref(keys::kCoins), 50);
    EXPECT_EQ(game.pref(keys::rewardRecieved(kMakeThreeJumps)), 1);
    EXPECT_TRUE(shownClaimed(0));
    EXPECT_TRUE(game.isShown(std::string(kScreen) + "/ClaimEffect"));
    // Without the wait, the effect of the first press could still be on screen at the last check
    // and pass for the second burst.
    ASSERT_TRUE(game.gameSeconds(1.1));
    // The button is hidden now; a second press, as a stale button would make, is tested
    // against the saved mark: it pays nothing but still bursts.
    row(0).claimButtonClicked();
    EXPECT_EQ(game.pref(keys::kCoins), 50);
    EXPECT_TRUE(game.isShown(std::string(kScreen) + "/ClaimEffect"));
}

INSTANTIATE_TEST_SUITE_P(Table, DailyMissionClaim,
                         ::testing::Values(ClaimCase{"OneBelowTheTarget", 2, false},
                                           ClaimCase{"AtTheTarget", 3, true},
                                           ClaimCase{"BeyondTheTarget", 40, true}),
                         [](const ::testing::TestParamInfo<ClaimCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(DailyMissionsTest, ARestartWithinThePeriodRestoresTheSameRowsWithTheirClaims) {
    boot();
    openScreen();
    // The draw isn't known in advance, so the first slot's id is read back and its counter is
    // found through the mission type.
    const int first = game.pref(keys::todayMission(0));
    // A copy: the restart below replaces the handler that holds the catalogue.
    const Missions mission = missions().allMissions[static_cast<std::size_t>(first - 1)];
    // The first row's counter reaches its target in this session.
    game.store.setInt(*dailyCounterKey(mission.missionType), mission.missionTarget);
    // The counter was written straight to the store; closing and reopening the screen makes the
    // row take it in before the claim.
    ASSERT_TRUE(game.press(std::string(kScreen) + "/Panel/CloseButton"));
    openScreen();
    ASSERT_TRUE(game.press(rowPath(0) + "/ClaimButton"));
    const std::set<int> before = savedMissions();
    const std::string descriptions = game.text(rowPath(0) + "/Description") +
                                     game.text(rowPath(1) + "/Description") +
                                     game.text(rowPath(2) + "/Description");

    // Leaves one minute of the period, which the timer must show as 00:01:00 at the end.
    game.clock.advanceSeconds(kDaySeconds - 60);
    game.restart();
    ASSERT_TRUE(game.closeSpecialOffers());
    openScreen();
    EXPECT_EQ(savedMissions(), before);
    EXPECT_EQ(game.text(rowPath(0) + "/Description") + game.text(rowPath(1) + "/Description") +
                  game.text(rowPath(2) + "/Description"),
              descriptions);
    EXPECT_TRUE(shownClaimed(0));
    EXPECT_FALSE(shownClaimed(1));
    EXPECT_EQ(game.pref(*dailyCounterKey(mission.missionType)), mission.missionTarget)
        << "the counters go on within the period";
    game.frames(1);
    EXPECT_EQ(game.text(kTimer), "00:01:00");
}

TEST_F(DailyMissionsTest, TheCountdownRoundsToWholeSecondsAndNeverShowsSixty) {
    savedSet(kCompleteTwoLevels, kMakeThreeJumps, kSpendTenGems);
    boot();
    openScreen();
    struct Case {
        std::uint64_t sinceStartTicks;
        const char* shown;
    };
    const std::uint64_t periodStart = kStart - 3600 * Clock::kTicksPerSecond;
    const std::uint64_t second = Clock::kTicksPerSecond;
    // The second case is 3723.6 s in, leaving 82676.4 s, rounded to 22:57:56. The third leaves
    // 3599.6 s, which must carry to a full hour and not read 00:59:60. At exactly 24 hours the
    // timer stands at zero and doesn't yet jump to a new day. Fractions multiply before dividing,
    // since 6 / 10 alone is 0 in integers.
    const Case cases[] = {
        {0, "24:00:00"},
        {(3600 + 2 * 60 + 3) * second + second * 6 / 10, "22:57:56"},
        {(23 * 3600) * second + second * 4 / 10, "01:00:00"},
        {(kDaySeconds - 1) * second, "00:00:01"},
        {static_cast<std::uint64_t>(kDaySeconds) * second, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        game.clock.set(periodStart + c.sinceStartTicks);
        game.frames(1);
        EXPECT_EQ(game.text(kTimer), c.shown);
    }
}

}  // namespace
}  // namespace leap
