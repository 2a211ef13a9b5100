#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/pref_keys.hpp"
#include "menus/menu_handler.hpp"
#include "online/cloud_game.hpp"
#include "platform/services/clock.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "support/temp_dir.hpp"

namespace leap::test {
namespace {

using Json = nlohmann::json;

constexpr const char* kScreen = "Canvas/LeaderboardScreen";
constexpr const char* kLoading = "Canvas/LeaderboardScreen/Panel/LoadingPanel";
constexpr const char* kTimer = "Canvas/LeaderboardScreen/Panel/TimerBG/TimerText";
constexpr const char* kRewardScreen = "Canvas/LeaderboardScreen/RewardScreen";
constexpr const char* kRewardPanel = "Canvas/LeaderboardScreen/RewardScreen/Panel";

/// The closing moment of the tests' events, as the operator writes it.
constexpr const char* kClosing = "06/30/2027 18:00:00";
// The same moment as `kClosing`, which is written month first; the two must be changed together.
const std::uint64_t kClosingTicks = Clock::ticksFromDate(2027, 6, 30, 18, 0, 0);

// Takes fractions, such as the 0.002 s of the countdown test, and drops what is left below one
// tick. The seconds must not be negative, since the result is unsigned.
constexpr std::uint64_t ticksOf(double seconds) {
    return static_cast<std::uint64_t>(seconds * static_cast<double>(Clock::kTicksPerSecond));
}

std::string row(const std::string& name) {
    return "Canvas/LeaderboardScreen/Panel/List/Content/" + name;
}
// The place goes into the object's name without padding: place 4 is "Rank4", though its label
// reads "04".
std::string rank(int place) {
    return row("Rank" + std::to_string(place));
}

class Leaderboard : public CloudGameTest {
protected:
    /// Another player, made through the service's API, with `values` in their profile.
    void player(const std::vector<std::pair<std::string, Json>>& values) {
        // A new directory means a new device key and so a new player. The directories are kept
        // until the test is over.
        others_.push_back(std::make_unique<TempDir>());
        seedProfile(others_.back()->path(), values);
    }
    /// Publishes event 7, closing at `kClosing`.
    void publishEvent() { admin({"event", "set", "--id", "7", "--closes", kClosing}); }
    /// Event 7, which `device` joins a day before it closes with 500, behind Ann's 900 and
    /// ahead of Cid's 300, and the clock an hour past its closing.
    void finishSecondInEvent(CloudDevice& device) {
        // Published before the launch, so that the game's start finds event 7 and stores it as the
        // one the player is in.
        publishEvent();
        device.game.clock.set(kClosingTicks - ticksOf(86400));
        device.launch();
        player({{"username", "Ann"}, {"EventScoreData/7/score", 900}});
        player({{"username", "Cid"}, {"EventScoreData/7/score", 300}});
        // Has to follow the launch, whose first start would put the player's event score back to
        // 0. With 900 and 300 around it, 500 is second place.
        seedProfile(device.dir(), {{"EventScoreData/7/score", 500}});
        // No frame is stepped after this, so a test can still note the player's coins before the
        // game sees that the event has closed.
        device.game.clock.set(kClosingTicks + ticksOf(3600));
    }

    /// Opens the leaderboard from the main menu and waits until its list has loaded.
    static void openLeaderboard(CloudDevice& device) {
        GameHarness& game = device.game;
        // Offers are closed first so that the press below reaches the main menu's button.
        game.closeSpecialOffers();
        ASSERT_TRUE(game.press("Canvas/MainMenu/LeaderboardButton"));
        ASSERT_TRUE(game.isShown(kScreen));
        // The loading panel must be seen up before its going is awaited; otherwise the wait could
        // pass before the load had begun.
        ASSERT_TRUE(game.isShown(kLoading));
        ASSERT_TRUE(game.frameUntil([&game] { return !game.isShown(kLoading); }, 3000));
    }

    static std::string spriteOf(GameHarness& game, const std::string& path) {
        const GameObject* object = game.find(path);
        const Image* picture = object != nullptr ? object->getComponent<Image>() : nullptr;
        // A missing object, image or sprite gives a text with the path, so the comparison fails
        // with a readable message instead of following a null pointer.
        if (picture == nullptr || !picture->sprite()) {
            return "<no picture at " + path + ">";
        }
        return picture->sprite()->name();
    }

private:
    std::vector<std::unique_ptr<TempDir>> others_;
};

TEST_P(Leaderboard, WithNoEventThePlayersAreRankedByBestDistanceTheTopThreeWithBadges) {
    player({{"username", "Ann"}, {"score", 500}});
    // Bea's score in event 3 is made while it runs; none runs when the list is read.
    admin({"event", "set", "--id", "3", "--closes", kClosing});
    player({{"username", "Bea"}, {"score", 400}, {"EventScoreData/3/score", 9000}});
    admin({"event", "clear"});
    player({{"username", "Cid"}, {"score", 300}});
    CloudDevice device(address());
    device.game.store.setInt(keys::kMaxDistanceCovered, 250);
    device.launch();
    openLeaderboard(device);
    GameHarness& game = device.game;

    EXPECT_EQ(game.text(kTimer), "New event coming soon");
    const char* names[] = {"Ann", "Bea", "Cid"};
    const char* scores[] = {"500", "400", "300"};
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(game.text(rank(place) + "/Username"), names[place - 1]);
        EXPECT_EQ(game.text(rank(place) + "/Score"), scores[place - 1]);
        EXPECT_TRUE(game.isShown(rank(place) + "/Badge" + std::to_string(place)));
        EXPECT_FALSE(game.isShown(rank(place) + "/RankText"));
        EXPECT_TRUE(game.isShown(rank(place) + "/Dash"));
        EXPECT_FALSE(game.isShown(rank(place) + "/Chest"));
    }
    EXPECT_EQ(game.text(rank(4) + "/Username"), device.manager().displayName());
    EXPECT_EQ(game.text(rank(4) + "/Score"), "250");
    EXPECT_EQ(game.text(rank(4) + "/RankText"), "04");
    EXPECT_TRUE(game.isShown(rank(4) + "/RankText"));
    EXPECT_FALSE(game.isShown(rank(4) + "/Dash"));
    EXPECT_EQ(game.find(rank(5)), nullptr);
    EXPECT_EQ(game.find(row("OwnRank")), nullptr) << "the player is among the rows";
    // Every other row shows its background.
    EXPECT_EQ(game.find(rank(1) + "/BG")->getComponent<Image>()->color().a, 1.0f);
    EXPECT_EQ(game.find(rank(2) + "/BG")->getComponent<Image>()->color().a, 0.0f);
    EXPECT_EQ(spriteOf(game, rank(2) + "/BG"), "overlayLB");
}

TEST_P(Leaderboard, WhileAnEventRunsARowAtScoreZeroHasADashAndItsRankAndNoBadge) {
    publishEvent();
    player({{"username", "Ann"}, {"score", 800}, {"EventScoreData/7/score", 0}});
    // Dan's 999 would lead a list of plain scores, so his absence below shows that the event's
    // scores are used.
    player({{"username", "Dan"}, {"score", 999}});
    CloudDevice device(address());
    // 2 days and 3 hours before the closing; the label counts whole days and leaves the hours out.
    device.game.clock.set(kClosingTicks - ticksOf(2 * 86400 + 3 * 3600));
    device.launch();
    openLeaderboard(device);
    GameHarness& game = device.game;

    EXPECT_EQ(game.text(kTimer), "Event ends in: 02 Days");
    // Ranked by the event's scores: Dan has none, and the player's first start reset theirs.
    EXPECT_EQ(game.text(rank(1) + "/Username"), "Ann");
    EXPECT_EQ(game.text(rank(2) + "/Username"), device.manager().displayName());
    EXPECT_EQ(game.find(rank(3)), nullptr);
    for (int place = 1; place <= 2; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(game.text(rank(place) + "/Score"), "0");
        EXPECT_TRUE(game.isShown(rank(place) + "/Dash"));
        EXPECT_FALSE(game.isShown(rank(place) + "/Chest"));
        EXPECT_FALSE(game.isShown(rank(place) + "/Badge" + std::to_string(place)));
        EXPECT_TRUE(game.isShown(rank(place) + "/RankText"));
    }
    EXPECT_EQ(game.text(rank(1) + "/RankText"), "01");
}

TEST_P(Leaderboard, AnEventListsItsChestsRanksPastNineAndThePlayersOwnRankBelowTheRows) {
    publishEvent();
    for (int i = 1; i <= 11; ++i) {
        // Scores fall from 1100 for P1 to 200 for P10 and 100 for P11. All eleven beat the
        // player's 50, which makes the player twelfth.
        player({{"username", "P" + std::to_string(i)}, {"EventScoreData/7/score", 1200 - 100 * i}});
    }
    CloudDevice device(address());
    device.game.clock.set(kClosingTicks - ticksOf(86400 + 5 * 3600));
    device.launch();
    // The player's run of this event, from another session.
    seedProfile(device.dir(), {{"EventScoreData/7/score", 50}});
    // With ten rows, P11 and the player both fall outside the list, so the player's place must
    // come in the extra row. It has to be set before the list is loaded.
    device.manager().leaderboardRows = 10;
    openLeaderboard(device);
    GameHarness& game = device.game;

    // With 1 day and 5 hours left the label also changes to the singular.
    EXPECT_EQ(game.text(kTimer), "Event ends in: 01 Day");
    const char* chests[] = {"gold chest LB", "diamond chest LB", "brown chest LB"};
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        EXPECT_TRUE(game.isShown(rank(place) + "/Chest"));
        EXPECT_EQ(spriteOf(game, rank(place) + "/Chest"), chests[place - 1]);
        EXPECT_FALSE(game.isShown(rank(place) + "/Dash"));
        EXPECT_TRUE(game.isShown(rank(place) + "/Badge" + std::to_string(place)));
    }
    EXPECT_EQ(game.text(rank(9) + "/RankText"), "09");
    EXPECT_EQ(game.text(rank(10) + "/RankText"), "10");
    EXPECT_EQ(game.text(rank(10) + "/Username"), "P10");
    EXPECT_EQ(game.find(rank(11)), nullptr);
    EXPECT_EQ(game.text(row("OwnRank") + "/RankText"), "12");
    EXPECT_EQ(game.text(row("OwnRank") + "/Username"), device.manager().displayName());
    EXPECT_EQ(game.text(row("OwnRank") + "/Score"), "50");
    // The list is longer than its view: a swipe up over it brings the own row into view. Its
    // rows are laid out with the next frame.
    game.frames(1);
    const auto* list = game.find("Canvas/LeaderboardScreen/Panel/List")->getComponent<ScrollRect>();
    ASSERT_NE(list, nullptr);
    // 1 is the top of the list and 0 its end. Screen y grows upwards, so the swipe from 400 to
    // 1300 moves the rows up.
    EXPECT_EQ(list->verticalNormalizedPosition(), 1.0f);
    game.swipe({540.0f, 400.0f}, {540.0f, 1300.0f});
    EXPECT_EQ(list->verticalNormalizedPosition(), 0.0f);
    game.swipe({540.0f, 1300.0f}, {540.0f, 400.0f});
    EXPECT_EQ(list->verticalNormalizedPosition(), 1.0f);

    // Second place's chest tells what second place pays, for 6 seconds.
    const std::string bubble = rank(2) + "/ChestInfo";
    ASSERT_TRUE(game.press(rank(2) + "/Chest"));
    ASSERT_TRUE(game.isShown(bubble));
    EXPECT_EQ(spriteOf(game, bubble), "dialogueBox1");
    EXPECT_EQ(spriteOf(game, bubble + "/Slot1"), "_PrecisionIcon");
    EXPECT_EQ(game.text(bubble + "/Slot1/Amount"), "10");
    EXPECT_EQ(spriteOf(game, bubble + "/Slot2"), "Vector Smart Object3");
    EXPECT_EQ(game.text(bubble + "/Slot2/Amount"), "3000");
    EXPECT_FALSE(game.isShown(bubble + "/Slot3"));
    // 5.5 s and then 1 s more put one check on each side of the 6 seconds: still up at 5.5, gone
    // at 6.5.
    ASSERT_TRUE(game.gameSeconds(5.5));
    EXPECT_TRUE(game.isShown(bubble));
    ASSERT_TRUE(game.gameSeconds(1.0));
    EXPECT_FALSE(game.isShown(bubble));
    // A bubble still up goes when the screen goes.
    ASSERT_TRUE(game.press(rank(1) + "/Chest"));
    ASSERT_TRUE(game.press("Canvas/LeaderboardScreen/Panel/CloseButton"));
    // This reads the bubble's own active flag. Its closed parent screen would hide it anyway, so
    // asking whether it is shown would prove nothing.
    EXPECT_FALSE(game.find(rank(1) + "/ChestInfo")->activeSelf());
}

/// A moment of the countdown and the label it shows.
struct CountdownCase {
    const char* name;
    double secondsLeft;
    const char* label;
};

TEST_P(Leaderboard, TheCountdownShowsDaysThenHoursAndReloadsTheListOnceAtTheEnd) {
    publishEvent();
    CloudDevice device(address());
    GameHarness& game = device.game;
    game.clock.set(kClosingTicks - ticksOf(3 * 86400));
    device.launch();
    openLeaderboard(device);

    const CountdownCase cases[] = {
        {"2 days 3 hours", 2 * 86400 + 3 * 3600, "Event ends in: 02 Days"},
        {"1 day 5 hours", 86400 + 5 * 3600, "Event ends in: 01 Day"},
        {"3 h 4 min 5.2 s", 3 * 3600 + 4 * 60 + 5.2, "Event ends in: 03:04:05"},
        {"59.6 s, rounded up", 59.6, "Event ends in: 00:00:60"},
    };
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.clock.set(kClosingTicks - ticksOf(c.secondsLeft));
        game.frames(1);
        EXPECT_EQ(game.text(kTimer), c.label);
    }

    // Loads of the list, not the closed-event checks (which ask for the top three only).
    const auto loads = [&device] {
        std::size_t count = 0;
        for (const std::string& line : device.requests().requestsStartingWith("LEADERBOARD ")) {
            count += line.ends_with(" 100") ? 1 : 0;
        }
        return count;
    };
    const std::size_t before = loads();
    // The last few milliseconds: the list loads again, once however long they last.
    game.clock.set(kClosingTicks - ticksOf(0.002));
    ASSERT_TRUE(game.gameSeconds(12.0));
    EXPECT_EQ(loads(), before + 1);
    // Shown again, the screen reloads once more at the end.
    ASSERT_TRUE(game.press("Canvas/LeaderboardScreen/Panel/CloseButton"));
    MenuHandler::Instance(game.world())->switchMenu(MenuStates::LEADERBOARD);
    ASSERT_TRUE(game.gameSeconds(12.0));
    EXPECT_EQ(loads(), before + 2);
    // A frame that comes only after the end still reloads it.
    ASSERT_TRUE(game.press("Canvas/LeaderboardScreen/Panel/CloseButton"));
    MenuHandler::Instance(game.world())->switchMenu(MenuStates::LEADERBOARD);
    game.clock.set(kClosingTicks + ticksOf(1.0));
    ASSERT_TRUE(game.gameSeconds(12.0));
    EXPECT_EQ(loads(), before + 3);
}

/// A player's part in an event that has closed: the others' scores, best first, whether
/// the best of them goes by the player's own name, and the player's own score.
struct ClosedEventCase {
    const char* name;
    std::vector<int> others;
    // The name goes to the first entry of `others`, which is why that list has to be best first.
    bool bestIsNamedLikeThePlayer;
    int own;
};

TEST_P(Leaderboard, AClosedEventPaysNoOneOutsideTheTopThreeOrAtZeroAndIsSettledAllTheSame) {
    // The first case is out of the paid places with 900, 800 and 700 ahead of 500. The second is
    // first on an empty board, but a score of 0 earns nothing. In the third the winner shares the
    // player's name, so finding the player by name would wrongly pay first place.
    const ClosedEventCase cases[] = {
        {"fourth place", {900, 800, 700}, false, 500},
        {"first place with a score of 0", {}, false, 0},
        {"fourth place, with the winner named like the player", {900, 800, 700}, true, 500},
    };
    int event = 10;
    for (const ClosedEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service and store, so each gets its own event, 11 to 13, and a
        // following one, 111 to 113. Scores left from an earlier case are on another board and
        // cannot change the ranks.
        ++event;
        const std::string board = "EventScoreData/" + std::to_string(event) + "/score";
        admin({"event", "set", "--id", std::to_string(event), "--closes", kClosing});
        CloudDevice device(address());
        GameHarness& game = device.game;
        game.clock.set(kClosingTicks - ticksOf(86400));
        device.launch();
        // Settling works from the event the game has stored, so these two make sure that the
        // launch did store it.
        ASSERT_EQ(game.store.getText(keys::kEventClosingDate, ""), kClosing);
        ASSERT_EQ(game.pref(keys::kEventId), event);
        for (std::size_t i = 0; i < c.others.size(); ++i) {
            std::vector<std::pair<std::string, Json>> values{{board, c.others[i]}};
            if (i == 0 && c.bestIsNamedLikeThePlayer) {
                // Possible only now: the device's display name is known once it has launched.
                values.emplace_back("username", device.manager().displayName());
            }
            player(values);
        }
        seedProfile(device.dir(), {{board, c.own}});
        // A best distance other than 0 in two of the cases makes the reset checked at the end
        // visible.
        game.store.setInt(keys::kMaxDistanceCovered, c.own);
        // The next event is published before the clock passes the closing, so the game finds a
        // running event when it settles the old one.
        admin({"event", "set", "--id", std::to_string(event + 100), "--closes",
               "07/30/2027 18:00:00"});
        game.clock.set(kClosingTicks + ticksOf(3600));
        openLeaderboard(device);

        EXPECT_FALSE(game.isShown(kRewardScreen));
        // The stored event is the one running now, and the best distance starts again.
        EXPECT_EQ(game.store.getText(keys::kEventClosingDate, ""), "07/30/2027 18:00:00");
        EXPECT_EQ(game.pref(keys::kEventId), event + 100);
        // The fallback of -1 keeps a missing entry from passing as a best distance of 0.
        EXPECT_EQ(game.pref(keys::kMaxDistanceCovered, -1), 0);
        EXPECT_EQ(game.pref(keys::kIsScoreCleared), 1);
    }
}

TEST_P(Leaderboard, SecondPlaceInAClosedEventSeesItsRewardAndCollectsItOnce) {
    CloudDevice device(address());
    GameHarness& game = device.game;
    finishSecondInEvent(device);
    // Noted after the launch, with its first-run gifts, and before the screen opens, so any later
    // difference is the reward.
    const int coins = game.pref(keys::kCoins);
    const int parabolas = game.pref(keys::kParabolaCount);
    const int gems = game.pref(keys::kGems);
    openLeaderboard(device);

    ASSERT_TRUE(game.isShown(kRewardScreen));
    const std::string panel = kRewardPanel;
    EXPECT_TRUE(game.isShown(panel + "/Badge2"));
    EXPECT_FALSE(game.isShown(panel + "/Badge1"));
    EXPECT_FALSE(game.isShown(panel + "/Badge3"));
    EXPECT_EQ(spriteOf(game, panel + "/Chest"), "diamond chest LB");
    // Second place pays 10 parabolas and 3000 coins; the entries of 0 leave no gap.
    EXPECT_EQ(spriteOf(game, panel + "/Slot1"), "_PrecisionIcon");
    EXPECT_EQ(game.text(panel + "/Slot1/Amount"), "10");
    EXPECT_EQ(spriteOf(game, panel + "/Slot2"), "Vector Smart Object3");
    EXPECT_EQ(game.text(panel + "/Slot2/Amount"), "3000");
    EXPECT_FALSE(game.isShown(panel + "/Slot3"));
    EXPECT_FALSE(game.isShown(panel + "/Slot4"));
    // The event has closed and no other runs: the list is of the best distances.
    EXPECT_EQ(game.store.getText(keys::kEventClosingDate, "-"), "");
    EXPECT_EQ(game.pref(keys::kEventId, -1), 0);

    ASSERT_TRUE(game.press(panel + "/CollectButton"));
    // The reward is in the saved data right after the press, before the reward screen has gone.
    EXPECT_EQ(game.pref(keys::kParabolaCount), parabolas + 10);
    EXPECT_EQ(game.pref(keys::kCoins), coins + 3000);
    EXPECT_EQ(game.pref(keys::kGems), gems);
    EXPECT_EQ(game.text(kTimer), "New event coming soon");
    // The reward screen stays up for about a second after the collect, so a second press in that
    // time must be refused or it would pay again.
    EXPECT_FALSE(game.press(panel + "/CollectButton")) << "a second collect";
    ASSERT_TRUE(game.gameSeconds(1.1));
    EXPECT_FALSE(game.isShown(kRewardScreen));
    EXPECT_EQ(game.pref(keys::kParabolaCount), parabolas + 10);
    // Reads the service's store, not the device's, to show that the payment reached the cloud as
    // well.
    const Json stored = profile(device.manager().User->userId);
    EXPECT_EQ(stored["coins"], coins + 3000);
    EXPECT_EQ(stored["powerups"]["precision"]["count"], parabolas + 10);

    // Opening it again pays nothing.
    ASSERT_TRUE(game.press("Canvas/LeaderboardScreen/Panel/CloseButton"));
    // A second opening asks for the board again, and no event is stored any more that could pay.
    openLeaderboard(device);
    EXPECT_FALSE(game.isShown(kRewardScreen));
    EXPECT_EQ(game.pref(keys::kCoins), coins + 3000);
}

TEST_P(Leaderboard, ARewardNotCollectedBeforeTheGameWentIsOfferedAgainUntilCollected) {
    CloudDevice device(address());
    GameHarness& game = device.game;
    finishSecondInEvent(device);
    openLeaderboard(device);
    ASSERT_TRUE(game.isShown(kRewardScreen));
    // The event is settled at once, reward or not.
    ASSERT_EQ(game.store.getText(keys::kEventClosingDate, "-"), "");

    // The game goes before the collect, and comes back.
    device.launch();
    // Read again after the launch, so that anything the start itself changed is not taken for the
    // reward.
    const int coins = game.pref(keys::kCoins);
    openLeaderboard(device);
    ASSERT_TRUE(game.isShown(kRewardScreen));
    EXPECT_TRUE(game.isShown(std::string(kRewardPanel) + "/Badge2"));
    ASSERT_TRUE(game.press(std::string(kRewardPanel) + "/CollectButton"));
    EXPECT_EQ(game.pref(keys::kCoins), coins + 3000);

    // One more launch shows that collecting also removed the saved reward, not just the screen of
    // that session.
    device.launch();
    openLeaderboard(device);
    EXPECT_FALSE(game.isShown(kRewardScreen));
    EXPECT_EQ(game.pref(keys::kCoins), coins + 3000);
}

}  // namespace

// Runs each test above once on each store, with the store's name at the end of the test's name, as
// in ".../SQLite".
INSTANTIATE_TEST_SUITE_P(Stores, Leaderboard, kCloudStores, cloudStoreName);

}  // namespace leap::test
