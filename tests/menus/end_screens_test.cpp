/*
 * Plays levels to their end and checks what the closing screens show, pay and save. Most tests
 * reach the level-complete screen through `complete`, press a button by its scene path and then
 * read the stored preferences, the run state and the visible screens. The amounts shown are not
 * yet the amounts saved: the tests look for coins and gems in the store after Next or Home is
 * pressed. Frames are run between steps so that the game can react before it is checked.
 */
#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

/// The main menu of a player who has had the first-run gift, with the special offers of
/// the start closed.
class EndScreenTest : public ::testing::Test {
protected:
    EndScreenTest() { game.closeSpecialOffers(); }
    // Static because it is handed to the harness while the fixture's members are still being
    // built. It marks the first-run gift as given before the menu is used.
    static void giftAlreadyGiven(MemoryStore& store) { store.setInt(keys::kFreePowerupsGiven, 1); }

    /// Level `level` completed with `coins` picked up, the level-complete screen shown.
    void complete(int level, int coins) {
        // A failed assertion leaves only this helper, not the calling test, so the caller's own
        // checks still run afterwards.
        ASSERT_TRUE(game.playLevel(level, true));
        ASSERT_NE(game.player(), nullptr);
        // Set before the screen is shown, because the displayed reward is worked out from it: 7
        // coins become 7 + 100 = 107.
        game.player()->coinsCollected = coins;
        game.menu().showLevelCompleteScreen();
        game.frames();
    }
    std::string text(const std::string& path) { return game.text(path); }

    test::GameHarness game{1234, giftAlreadyGiven};
};

TEST_F(EndScreenTest, RewardIsCollectedCoinsPlusHundredAndOneGem) {
    complete(7, 7);
    ASSERT_TRUE(game.isShown("Canvas/LevelCompleteScreen"));
    EXPECT_EQ(text("Canvas/LevelCompleteScreen/Panel/LevelText"), "Level 7");
    EXPECT_EQ(text("Canvas/LevelCompleteScreen/Panel/CoinsText"), "107");
    EXPECT_EQ(text("Canvas/LevelCompleteScreen/Panel/GemsText"), "1");
    EXPECT_FALSE(game.music().isPlaying());
}

TEST_F(EndScreenTest, NextPaysAdvancesTheLevelAndRestartsOnIt) {
    complete(7, 7);
    // Lowered on purpose, so that the 3 lives found later show a refill and not an untouched
    // value.
    game.run().Lives = 1;
    // This reference turns false once the old character is destroyed, which is how the test tells
    // that the run was really rebuilt.
    const Ref<GameObject> oldPlayer = game.run().spawnedPlayer;
    ASSERT_TRUE(game.press("Canvas/LevelCompleteScreen/Panel/NextButton"));
    game.frames(2);
    EXPECT_FALSE(game.isShown("Canvas/LevelCompleteScreen"));
    EXPECT_EQ(game.services().prefs().getInt(keys::kCoins), 107);
    EXPECT_EQ(game.services().prefs().getInt(keys::kGems), 1);
    EXPECT_EQ(game.services().prefs().getInt(keys::kLevelNumber), 8);
    EXPECT_EQ(game.services().prefs().getInt(keys::kLevelsCompletedToday), 1);
    EXPECT_EQ(game.levels().levelNumber, 8);
    EXPECT_EQ(game.run().Lives, 3);
    EXPECT_TRUE(game.run().isGamePlay);
    EXPECT_FALSE(oldPlayer);
    EXPECT_NE(game.player(), nullptr) << "the new level has a character";
}

TEST_F(EndScreenTest, NextRestartsAfterADelayUnlessAdFree) {
    for (const bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        game.services().prefs().setInt(keys::kAdsRemoved, adFree ? 1 : 0);
        complete(7, 0);
        // Kept to tell the old character from the new one in both rounds.
        const Ref<GameObject> before = game.run().spawnedPlayer;
        GameObject* next = game.world().findPath("Canvas/LevelCompleteScreen/Panel/NextButton");
        ASSERT_TRUE(game.world().system<EventSystem>().tapObject(*next));
        game.frames(2);
        // With ads, the restart is still waiting as a delayed call after two frames and the old
        // character is in place. Without ads, nothing is waiting and the character has already
        // been replaced.
        EXPECT_EQ(game.levelComplete().isInvoking("playNextLevelWithDelay"), !adFree);
        EXPECT_EQ(game.run().spawnedPlayer == before, !adFree)
            << "an ad-free restart comes at once";
        game.frames(2);
        // Two frames later both paths have arrived at the same result, a different character.
        EXPECT_FALSE(game.run().spawnedPlayer == before);
    }
}

TEST_F(EndScreenTest, DoubleRewardWithoutARewardedAdGrantsNothingExtra) {
    complete(7, 7);
    ASSERT_TRUE(game.press("Canvas/LevelCompleteScreen/Panel/DoubleRewardButton"));
    // The request is recorded even though no ad is watched; the reward stays at 107 and the button
    // can still be pressed.
    EXPECT_EQ(AdsInitializer::Instance(game.world()).currentAdType, RewardedAdType::DOUBLEREWARD);
    EXPECT_EQ(text("Canvas/LevelCompleteScreen/Panel/CoinsText"), "107");
    EXPECT_TRUE(game.levelComplete().rewardBtn->interactable());
    ASSERT_TRUE(game.press("Canvas/LevelCompleteScreen/Panel/NextButton"));
    EXPECT_EQ(game.services().prefs().getInt(keys::kCoins), 107);
    EXPECT_EQ(game.services().prefs().getInt(keys::kGems), 1);
}

TEST_F(EndScreenTest, WatchedDoubleRewardDoublesCoinsAndGemsOncePerShowing) {
    complete(7, 7);
    // Calls the handler for a watched ad directly, so no ad is needed: 107 coins become 214 and 1
    // gem becomes 2.
    game.levelComplete().doubleRewardResponse();
    EXPECT_EQ(text("Canvas/LevelCompleteScreen/Panel/CoinsText"), "214");
    EXPECT_EQ(text("Canvas/LevelCompleteScreen/Panel/GemsText"), "2");
    // The button is locked after doubling, which prevents a second doubling in the same showing.
    EXPECT_FALSE(game.levelComplete().rewardBtn->interactable());
    ASSERT_TRUE(game.press("Canvas/LevelCompleteScreen/Panel/NextButton"));
    EXPECT_EQ(game.services().prefs().getInt(keys::kCoins), 214);
    EXPECT_EQ(game.services().prefs().getInt(keys::kGems), 2);
    game.frames(2);
    game.menu().showLevelCompleteScreen();
    game.frames();
    EXPECT_TRUE(game.levelComplete().rewardBtn->interactable())
        << "the next showing may double again";
}

TEST_F(EndScreenTest, NextButtonTakesTheRewardLookBeforeEveryFifthLevel) {
    // Two distinct sprites, so the pointer comparison below can tell which look was chosen.
    const auto purple = std::make_shared<Sprite>("purple", nullptr);
    const auto blue = std::make_shared<Sprite>("blue", nullptr);
    game.levelComplete().nextBtnPurple = purple;
    game.levelComplete().nextBtnBlue = blue;
    struct Case {
        int level;
        bool reward;
    };
    // What counts is the level that comes next: 4 leads to 5 and 9 leads to 10, both multiples of
    // five, while 5 leads to 6.
    for (const Case c : {Case{4, true}, Case{5, false}, Case{9, true}}) {
        SCOPED_TRACE(c.level);
        // Hidden first, so that each round is a fresh showing and the button's look is chosen
        // again.
        game.levelComplete().gameObject().setActive(false);
        complete(c.level, 0);
        EXPECT_EQ(game.levelComplete().nextBtn->sprite(),
                  c.reward ? SpritePtr(purple) : SpritePtr(blue));
        EXPECT_EQ(game.isShown("Canvas/LevelCompleteScreen/Panel/NextButton/RewardBadge"),
                  c.reward);
    }
}

TEST_F(EndScreenTest, HomeAfterCompletionPaysAdvancesAndLeavesTheRun) {
    complete(7, 3);
    ASSERT_TRUE(game.press("Canvas/LevelCompleteScreen/Panel/HomeButton"));
    EXPECT_FALSE(game.isShown("Canvas/LevelCompleteScreen"));
    // 3 coins picked up plus 100 for the level.
    EXPECT_EQ(game.services().prefs().getInt(keys::kCoins), 103);
    EXPECT_EQ(game.services().prefs().getInt(keys::kLevelNumber), 8);
    EXPECT_FALSE(game.run().isGamePlay);
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);
}

TEST_F(EndScreenTest, FailedClassicLevelHomePaysNothingAndKeepsTheLevel) {
    ASSERT_TRUE(game.playLevel(7, true));
    // A non-zero amount, so a payout of collected coins would show up in the stored total.
    game.run().coinsBeforeFall = 9;
    game.menu().showLevelFailScreen();
    game.frames();
    ASSERT_TRUE(game.isShown("Canvas/GameOverScreen"));
    ASSERT_TRUE(game.press("Canvas/GameOverScreen/Panel/HomeButton"));
    EXPECT_FALSE(game.isShown("Canvas/GameOverScreen"));
    EXPECT_EQ(game.services().prefs().getInt(keys::kCoins), 0);
    // The second argument is the value returned when no level was ever saved, so 1 here means that
    // failing stored no progress, while the level in memory stays 7.
    EXPECT_EQ(game.services().prefs().getInt(keys::kLevelNumber, 1), 1);
    EXPECT_EQ(game.levels().levelNumber, 7);
}

TEST_F(EndScreenTest, ReviveIsOfferedOncePerRunAndWithoutAnAdGrantsNothing) {
    for (const bool revivedOnce : {false, true}) {
        SCOPED_TRACE(revivedOnce);
        ASSERT_TRUE(game.playLevel(7, true));
        game.run().isRevivedOnce = revivedOnce;
        game.run().Lives = 0;
        game.menu().showLevelFailScreen();
        game.frames();
        EXPECT_EQ(game.levelFail().reviveBtn->interactable(), !revivedOnce);
        // Hidden so that the next round opens the screen anew and sets the button again.
        game.levelFail().gameObject().setActive(false);
    }
    game.menu().showLevelFailScreen();
    game.run().isRevivedOnce = false;
    game.frames();
    // Enabled by hand, so that the press is sure to reach the button and the test is about the
    // missing ad.
    game.levelFail().reviveBtn->setInteractable(true);
    ASSERT_TRUE(game.press("Canvas/GameOverScreen/Panel/ReviveButton"));
    EXPECT_EQ(AdsInitializer::Instance(game.world()).currentAdType, RewardedAdType::REVIVE);
    EXPECT_TRUE(game.isShown("Canvas/GameOverScreen"));
    // Lives stay at 0 and the screen remains open, so asking for a revive is not enough to get
    // one.
    EXPECT_EQ(game.run().Lives, 0);
}

TEST_F(EndScreenTest, PauseRestartStopsInvincibilityAndRestartsTheLevel) {
    // One invincibility in stock, so that the power-up button has something to use.
    game.services().prefs().setInt(keys::kInvincibilityCount, 1);
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/InvincibilityPowerUp/Button"));
    ASSERT_TRUE(game.hud().isInvincible);
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/RestartButton"));
    game.frames(2);
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 2.0f);
    EXPECT_FALSE(game.run().isPause);
    // Both the HUD flag and the power-up's own `use` flag must be cleared, and the new character
    // must start without the effect.
    EXPECT_FALSE(game.hud().isInvincible);
    EXPECT_FALSE(game.hud().powerup(PowerupKind::Invincibility).use);
    EXPECT_FALSE(game.isShown("Canvas/PauseScreen"));
    EXPECT_TRUE(game.run().isGamePlay);
    EXPECT_FALSE(game.player()->isInvincibilityPowerup) << "the new character starts without it";
}

TEST_F(EndScreenTest, InappOfferCoversTheLevelCompleteScreenWithOneCardUntilClosed) {
    GameObject& popup = *game.menu().InappPopup;
    complete(8, 0);
    // Repeated because the card may differ between showings; the rule of one card must hold for
    // each of the twelve.
    for (int draw = 0; draw < 12; ++draw) {
        game.menu().showInappOfferPopup(true);
        EXPECT_TRUE(popup.activeSelf());
        EXPECT_FALSE(game.isShown("Canvas/LevelCompleteScreen"));
        // Each bool counts as 0 or 1, so a sum of 1 means exactly one of the three cards is
        // active.
        EXPECT_EQ(game.menu().InappPopupCoinsCard->activeSelf() +
                      game.menu().InappPopupUnlocKAllPlayersCard->activeSelf() +
                      game.menu().InappPopupRemoveAdsCard->activeSelf(),
                  1);
        popup.setActive(false);
        // Closing the offer must bring back the screen it covered, which also prepares the next
        // round.
        game.menu().onClickCloseInappPopup();
        EXPECT_TRUE(game.isShown("Canvas/LevelCompleteScreen"));
    }
}

}  // namespace
}  // namespace leap
