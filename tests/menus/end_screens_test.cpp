#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/run_fixture.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/engine/time.hpp"

namespace leap {
namespace {

class EndScreenTest : public RunFixture {
protected:
    /// Level `level` completed with `coins` picked up, the level-complete screen shown.
    void complete(int level, int coins) {
        startLevel(level, true);
        ASSERT_NE(player(), nullptr);
        player()->coinsCollected = coins;
        menu->showLevelCompleteScreen();
        frame();
    }
    std::string text(const std::string& path) {
        return world.findPath(path)->getComponent<Text>()->text();
    }
};

TEST_F(EndScreenTest, RewardIsCollectedCoinsPlusHundredAndOneGem) {
    complete(7, 7);
    ASSERT_TRUE(shown("Canvas/LevelComplete"));
    EXPECT_EQ(text("Canvas/LevelComplete/Level"), "Level 7");
    EXPECT_EQ(text("Canvas/LevelComplete/CoinText"), "107");
    EXPECT_EQ(text("Canvas/LevelComplete/GemText"), "1");
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(EndScreenTest, NextPaysAdvancesTheLevelAndRestartsOnIt) {
    complete(7, 7);
    run->Lives = 1;
    const Ref<GameObject> oldPlayer = run->spawnedPlayer;
    press("Canvas/LevelComplete/Next");
    frames(2);
    EXPECT_FALSE(shown("Canvas/LevelComplete"));
    EXPECT_EQ(PrefStore::getInt(keys::kCoins), 107);
    EXPECT_EQ(PrefStore::getInt(keys::kGems), 1);
    EXPECT_EQ(PrefStore::getInt(keys::kLevelNumber), 8);
    EXPECT_EQ(PrefStore::getInt(keys::kLevelsCompletedToday), 1);
    EXPECT_EQ(levels->levelNumber, 8);
    EXPECT_EQ(run->Lives, 3);
    EXPECT_TRUE(run->isGamePlay);
    EXPECT_FALSE(oldPlayer);
    EXPECT_NE(player(), nullptr) << "the new level has a character";
}

TEST_F(EndScreenTest, NextRestartsAfterADelayUnlessAdFree) {
    for (const bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        PrefStore::setInt(keys::kAdsRemoved, adFree ? 1 : 0);
        complete(7, 0);
        const Ref<GameObject> before = run->spawnedPlayer;
        GameObject* next = world.findPath("Canvas/LevelComplete/Next");
        ASSERT_TRUE(world.system<EventSystem>().tapObject(*next));
        frames(2);
        EXPECT_EQ(completePlain->isInvoking("playNextLevelWithDelay"), !adFree);
        EXPECT_EQ(run->spawnedPlayer == before, !adFree) << "an ad-free restart comes at once";
        frames(2);
        EXPECT_FALSE(run->spawnedPlayer == before);
    }
}

TEST_F(EndScreenTest, DoubleRewardWithoutARewardedAdGrantsNothingExtra) {
    complete(7, 7);
    press("Canvas/LevelComplete/DoubleReward");
    EXPECT_EQ(AdsInitializer::Instance().currentAdType, RewardedAdType::DOUBLEREWARD);
    EXPECT_EQ(text("Canvas/LevelComplete/CoinText"), "107");
    EXPECT_TRUE(completePlain->rewardBtn->interactable());
    press("Canvas/LevelComplete/Next");
    EXPECT_EQ(PrefStore::getInt(keys::kCoins), 107);
    EXPECT_EQ(PrefStore::getInt(keys::kGems), 1);
}

TEST_F(EndScreenTest, WatchedDoubleRewardDoublesCoinsAndGemsOncePerShowing) {
    complete(7, 7);
    completePlain->doubleRewardResponse();
    EXPECT_EQ(text("Canvas/LevelComplete/CoinText"), "214");
    EXPECT_EQ(text("Canvas/LevelComplete/GemText"), "2");
    EXPECT_FALSE(completePlain->rewardBtn->interactable());
    press("Canvas/LevelComplete/Next");
    EXPECT_EQ(PrefStore::getInt(keys::kCoins), 214);
    EXPECT_EQ(PrefStore::getInt(keys::kGems), 2);
    frames(2);
    menu->showLevelCompleteScreen();
    frame();
    EXPECT_TRUE(completePlain->rewardBtn->interactable()) << "the next showing may double again";
}

TEST_F(EndScreenTest, NextButtonTakesTheRewardLookBeforeEveryFifthLevel) {
    const auto purple = std::make_shared<Sprite>("purple", nullptr);
    const auto blue = std::make_shared<Sprite>("blue", nullptr);
    completePlain->nextBtnPurple = purple;
    completePlain->nextBtnBlue = blue;
    struct Case {
        int level;
        bool reward;
    };
    for (const Case c : {Case{4, true}, Case{5, false}, Case{9, true}}) {
        SCOPED_TRACE(c.level);
        completePlain->gameObject().setActive(false);
        complete(c.level, 0);
        EXPECT_EQ(completePlain->nextBtn->sprite(), c.reward ? SpritePtr(purple) : SpritePtr(blue));
        EXPECT_EQ(shown("Canvas/LevelComplete/Next/Badge"), c.reward);
    }
}

TEST_F(EndScreenTest, HomeAfterCompletionPaysAdvancesAndLeavesTheRun) {
    complete(7, 3);
    press("Canvas/LevelComplete/Home");
    EXPECT_FALSE(shown("Canvas/LevelComplete"));
    EXPECT_EQ(PrefStore::getInt(keys::kCoins), 103);
    EXPECT_EQ(PrefStore::getInt(keys::kLevelNumber), 8);
    EXPECT_FALSE(run->isGamePlay);
    EXPECT_EQ(menu->currentState, MenuStates::MAINMENU);
}

TEST_F(EndScreenTest, FailedClassicLevelHomePaysNothingAndKeepsTheLevel) {
    startLevel(7, true);
    run->coinsBeforeFall = 9;
    menu->showLevelFailScreen();
    frame();
    ASSERT_TRUE(shown("Canvas/LevelFail"));
    press("Canvas/LevelFail/Home");
    EXPECT_FALSE(shown("Canvas/LevelFail"));
    EXPECT_EQ(PrefStore::getInt(keys::kCoins), 0);
    EXPECT_EQ(PrefStore::getInt(keys::kLevelNumber, 1), 1);
    EXPECT_EQ(levels->levelNumber, 7);
}

TEST_F(EndScreenTest, ReviveIsOfferedOncePerRunAndWithoutAnAdGrantsNothing) {
    for (const bool revivedOnce : {false, true}) {
        SCOPED_TRACE(revivedOnce);
        startLevel(7, true);
        run->isRevivedOnce = revivedOnce;
        run->Lives = 0;
        menu->showLevelFailScreen();
        frame();
        EXPECT_EQ(failPlain->reviveBtn->interactable(), !revivedOnce);
        failPlain->gameObject().setActive(false);
    }
    menu->showLevelFailScreen();
    run->isRevivedOnce = false;
    frame();
    failPlain->reviveBtn->setInteractable(true);
    press("Canvas/LevelFail/Revive");
    EXPECT_EQ(AdsInitializer::Instance().currentAdType, RewardedAdType::REVIVE);
    EXPECT_TRUE(shown("Canvas/LevelFail"));
    EXPECT_EQ(run->Lives, 0);
}

TEST_F(EndScreenTest, PauseRestartStopsInvincibilityAndRestartsTheLevel) {
    PrefStore::setInt(keys::kInvincibilityCount, 1);
    startLevel(7, true);
    press("Canvas/HUD/InvincibilityPowerUp/Button");
    ASSERT_TRUE(hud->isInvincible);
    press("Canvas/HUD/Pause");
    press("Canvas/Pause/Restart");
    frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_FALSE(run->isPause);
    EXPECT_FALSE(hud->isInvincible);
    EXPECT_FALSE(hud->invincibiltyPowerupCoroutine);
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_TRUE(run->isGamePlay);
    EXPECT_FALSE(player()->isInvincibilityPowerup) << "the new character starts without it";
}

TEST_F(EndScreenTest, InappOfferCoversTheLevelCompleteScreenWithOneCardUntilClosed) {
    GameObject& popup = world.createObject("InappPopup", &canvasObject->transform());
    menu->InappPopup = popup;
    menu->InappPopupCoinsCard = world.createObject("Coins", &popup.transform());
    menu->InappPopupUnlocKAllPlayersCard = world.createObject("AllPlayers", &popup.transform());
    menu->InappPopupRemoveAdsCard = world.createObject("RemoveAds", &popup.transform());
    popup.setActive(false);
    complete(8, 0);
    for (int draw = 0; draw < 12; ++draw) {
        menu->showInappOfferPopup(true);
        EXPECT_TRUE(popup.activeSelf());
        EXPECT_FALSE(shown("Canvas/LevelComplete"));
        EXPECT_EQ(menu->InappPopupCoinsCard->activeSelf() +
                      menu->InappPopupUnlocKAllPlayersCard->activeSelf() +
                      menu->InappPopupRemoveAdsCard->activeSelf(),
                  1);
        popup.setActive(false);
        menu->onClickCloseInappPopup();
        EXPECT_TRUE(shown("Canvas/LevelComplete"));
    }
}

}  // namespace
}  // namespace leap
