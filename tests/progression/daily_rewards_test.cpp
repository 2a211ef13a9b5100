/*
 * Drives the daily rewards screen of the real main scene through its seven-card cycle and checks
 * what a collect pays, when it opens again and which card comes next. A collect pays at once,
 * saves the next card's index and closes the button until the period ends. Whether the ended
 * period was collected decides what follows: the cycle goes on, or it starts over at the first
 * card. Tests seed the store and clock before boot(), then move the clock and run a frame or
 * restart so that the scene notices.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/tick_text.hpp"
#include "platform/anim/animator.hpp"
#include "platform/services/clock.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "progression/daily_rewards_handler.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kScreen = "Canvas/DailyRewardsScreen";
constexpr const char* kCollect = "Canvas/DailyRewardsScreen/InsidePanel/CollectButton";
constexpr const char* kMessage = "Canvas/DailyRewardsScreen/RewardGivenPanel/Panel/Text";
// The seventh card has two faces, a character and a coin amount; coinFaceShown() tells them apart.
constexpr const char* kLastCard = "Canvas/DailyRewardsScreen/InsidePanel/Cards/Day7";
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

/// The real main scene on a clock that stands still until the test moves it, with the
/// daily rewards screen one press away.
class DailyRewardsTest : public ::testing::Test {
protected:
    DailyRewardsTest() { game.clock.set(Clock::ticksFromDate(2026, 3, 2, 9, 30)); }

    void boot() {
        game.start();
        ASSERT_TRUE(game.closeSpecialOffers());
    }
    void openScreen() {
        ASSERT_TRUE(game.press("Canvas/MainMenu/DailyRewardsButton"));
        ASSERT_TRUE(game.isShown(kScreen));
    }
    // This handler sits on the menu's object, not on the screen. It is looked up afresh so that it
    // stays right after a restart.
    DailyRewardsHandler& rewards() {
        return *game.menu().gameObject().getComponent<DailyRewardsHandler>();
    }
    bool collectOpen() { return rewards().CollectButton->interactable(); }
    /// The highlighted cards, by index.
    std::vector<int> highlighted() {
        // Listing all matches lets one comparison check both the right card and that no second one
        // is lit.
        std::vector<int> cards;
        for (std::size_t card = 0; card < rewards().RewardCards.size(); ++card) {
            if (rewards().RewardCards[card]->sprite() == rewards().selectedSprite) {
                cards.push_back(static_cast<int>(card));
            }
        }
        return cards;
    }
    /// Collects, waits for the reward's message and closes it; the message.
    std::string collect() {
        // EXPECT_ and not ASSERT_, because the fatal macros can't be used in a function that
        // returns a value.
        EXPECT_TRUE(game.press(kCollect));
        // The message appears a second after the press; 1.1 leaves a margin.
        EXPECT_TRUE(game.gameSeconds(1.1));
        const std::string message = game.text(kMessage);
        EXPECT_TRUE(game.press("Canvas/DailyRewardsScreen/RewardGivenPanel/Panel/OkButton"));
        return message;
    }
    /// Moves the wall clock past the end of the period and lets a frame notice it.
    void nextPeriod() {
        game.clock.advanceSeconds(kDaySeconds + 1);
        game.frames(1);
    }
    bool coinFaceShown() {
        return game.isShown(std::string(kLastCard) + "/CoinsImage") &&
               game.isShown(std::string(kLastCard) + "/AmountText") &&
               !game.isShown(std::string(kLastCard) + "/PlayerImage") &&
               !game.isShown(std::string(kLastCard) + "/Text");
    }

    GameHarness game{GameHarness::startedLater()};
};

TEST_F(DailyRewardsTest, FirstLaunchOpensCardOneAndACollectPaysItAndClosesThePeriod) {
    boot();
    EXPECT_EQ(game.store.getText(keys::kLastTimeClicked, ""), tickText(game.clock.nowTicks()));
    openScreen();
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    EXPECT_TRUE(collectOpen());
    EXPECT_TRUE(rewards().RewardReadyEffect->enabled());
    EXPECT_TRUE(rewards().RewardReadyBoxAnimation->enabled());

    ASSERT_TRUE(game.press(kCollect));
    EXPECT_FALSE(game.isShown("Canvas/DailyRewardsScreen/RewardGivenPanel"))
        << "the message comes a second later";
    // Payment and the step to the next card are already saved here, before the message shows.
    EXPECT_EQ(game.pref(keys::kCoins), 200);
    EXPECT_EQ(game.pref(keys::kRewardCollected), 1);
    EXPECT_EQ(game.pref(keys::kSelectedReward, -1), 1);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    EXPECT_EQ(game.text("Canvas/MainMenu/CoinBar/CoinsText"), "200") << "the menus follow";
    ASSERT_TRUE(game.gameSeconds(1.1));
    EXPECT_TRUE(game.isShown("Canvas/DailyRewardsScreen/RewardGivenPanel"));
    EXPECT_EQ(game.text(kMessage), "You got 200 coins!");

    EXPECT_FALSE(collectOpen());
    // The effect and the box animation each exist in two variants, and all four must go off.
    for (const Ref<Image>& effect :
         {rewards().RewardReadyEffect, rewards().RewardReadyEffectWithNativeAdPanel}) {
        EXPECT_FALSE(effect->enabled());
    }
    for (const Ref<Animator>& box :
         {rewards().RewardReadyBoxAnimation, rewards().RewardReadyBoxAnimationWithNativeAdPanel}) {
        EXPECT_FALSE(box->enabled());
    }
    game.clock.advanceSeconds(kDaySeconds - 60);
    game.frames(2);
    EXPECT_FALSE(collectOpen()) << "the period is not over yet";
}

TEST_F(DailyRewardsTest, TwoWeeksOfCollectsPayTheCycleWithTheFreeCharacterOnlyOnce) {
    boot();
    openScreen();
    const std::vector<std::string> week{
        "You got 200 coins!", "You got 5 gems!",    "You got 400 coins!",    "You got 600 coins!",
        "You got 8 gems!",    "You got 800 coins!", "You got 1 free player!"};
    for (int day = 0; day < 14; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        // Index 7, the eighth day, is back on card 0, and index 13 is on card 6 again.
        const int card = day % 7;
        EXPECT_EQ(highlighted(), std::vector<int>{card});
        const int coins = game.pref(keys::kCoins);
        const int gems = game.pref(keys::kGems);
        const std::string message = collect();
        // The second time round the character is already owned, so the seventh card pays 1000
        // coins instead.
        if (day == 13) {
            EXPECT_EQ(message, "You got 1000 coins!");
            EXPECT_EQ(game.pref(keys::kCoins), coins + 1000);
        } else {
            EXPECT_EQ(message, week[static_cast<std::size_t>(card)]);
        }
        if (day == 6) {
            EXPECT_EQ(game.store.getText(keys::characterFlag(1), "false"), "true");
            EXPECT_EQ(game.store.getText(keys::characterFlag(2), "false"), "false");
            EXPECT_EQ(game.pref(keys::kPlayerRewarded), 1);
            EXPECT_EQ(game.pref(keys::kCoins), coins) << "the character is the whole reward";
            EXPECT_TRUE(coinFaceShown());
        }
        // Cards 1 and 4 pay gems, which are days 1, 4, 8 and 11 counted from zero; the exact sum
        // is checked at the end.
        if (day == 1 || day == 4 || day == 8 || day == 11) {
            EXPECT_GT(game.pref(keys::kGems), gems);
        }
        nextPeriod();
        EXPECT_TRUE(collectOpen());
    }
    EXPECT_EQ(highlighted(), std::vector<int>{0}) << "the cycle starts over after the seventh";
    // Both weeks pay 2000 coins from the ordinary cards, and the second seventh card adds 1000:
    // 5000 in all.
    EXPECT_EQ(game.pref(keys::kCoins), 2 * (200 + 400 + 600 + 800) + 1000);
    EXPECT_EQ(game.pref(keys::kGems), 2 * (5 + 8));
}

TEST_F(DailyRewardsTest, APeriodThatEndsUncollectedStartsTheCycleOver) {
    boot();
    openScreen();
    collect();
    nextPeriod();
    collect();
    EXPECT_EQ(highlighted(), std::vector<int>{2});
    // This period ends collected and keeps card 2 lit; the one after it ends untouched and sends
    // the cycle back to card 0.
    nextPeriod();
    EXPECT_EQ(highlighted(), std::vector<int>{2}) << "collected, so the cycle goes on";
    nextPeriod();
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    EXPECT_EQ(game.pref(keys::kSelectedReward, -1), 0);
    EXPECT_TRUE(collectOpen());
    EXPECT_EQ(collect(), "You got 200 coins!");
}

TEST_F(DailyRewardsTest, AClockSetBackBeforeThePeriodsStartBeginsANewPeriod) {
    boot();
    openScreen();
    collect();
    // The clock lands three days before the saved start. The earlier collect still counts, so the
    // next card stays lit rather than the first.
    game.clock.advanceSeconds(-3 * kDaySeconds);
    game.frames(1);
    EXPECT_TRUE(collectOpen());
    EXPECT_EQ(game.store.getText(keys::kLastTimeClicked, ""), tickText(game.clock.nowTicks()));
    // nullopt means the entry is removed, not stored as 0.
    EXPECT_EQ(game.store.entry(keys::kRewardCollected), std::nullopt);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
}

TEST_F(DailyRewardsTest, ARestartKeepsACollectedPeriodClosedAndOpensTheNextCardOnceItEnded) {
    boot();
    openScreen();
    collect();
    game.restart();
    ASSERT_TRUE(game.closeSpecialOffers());
    openScreen();
    EXPECT_FALSE(collectOpen()) << "restarted within the period";
    EXPECT_EQ(highlighted(), std::vector<int>{1});

    // The period now ends just before a restart, so it is the new session that must notice it, not
    // a frame of the running one.
    game.clock.advanceSeconds(kDaySeconds + 60);
    game.restart();
    ASSERT_TRUE(game.closeSpecialOffers());
    openScreen();
    EXPECT_TRUE(collectOpen()) << "restarted after the period ended";
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    EXPECT_EQ(collect(), "You got 5 gems!");
}

TEST_F(DailyRewardsTest, WithEveryCharacterOwnedTheLastCardShowsAndPaysCoins) {
    for (int character = keys::kFirstFlaggedCharacter; character <= keys::kLastCharacter;
         ++character) {
        game.store.setText(keys::characterFlag(character), "true");
    }
    game.store.setInt(keys::kSelectedReward, 6);
    // A start saved as now puts the profile inside a running, uncollected period, so the saved
    // card stands and can be collected at once.
    game.store.setText(keys::kLastTimeClicked, tickText(game.clock.nowTicks()));
    boot();
    openScreen();
    EXPECT_TRUE(coinFaceShown());
    EXPECT_EQ(highlighted(), std::vector<int>{6});
    EXPECT_EQ(collect(), "You got 1000 coins!");
    EXPECT_EQ(game.pref(keys::kCoins), 1000);
    // The reward was paid as coins, so the mark that goes with the free character stays unset.
    EXPECT_EQ(game.pref(keys::kPlayerRewarded), 0);
    // After the last card the index wraps from 6 to 0.
    EXPECT_EQ(highlighted(), std::vector<int>{0});
}

}  // namespace
}  // namespace leap
