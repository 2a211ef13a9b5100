/*
 * Drives the character selection screen through its buttons: browsing, buying with coins or gems,
 * unlocking by watching ads, and playing a locked character under a special offer. Each test
 * starts a game, opens the screen with a helper, steps to a character with the next arrow and
 * presses a button there. The result is then read from both sides, the saved values and what is
 * shown on screen. Balances and offers are written straight into the store, and prices come from
 * the game's own content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/pref_keys.hpp"
#include "menus/character_selection.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"
#include "support/scripted_cloud.hpp"

namespace leap {
namespace {

using test::GameHarness;

// Only the panel's path ends in a slash. What is appended to the popup paths therefore has to
// begin with one, while what follows the panel must not.
constexpr const char* kScreen = "Canvas/CharacterSelectionScreen";
constexpr const char* kPanel = "Canvas/CharacterSelectionScreen/Panel/";
constexpr const char* kCantBuy = "Canvas/CharacterSelectionScreen/CantBuyPopup";
constexpr const char* kUnlocked = "Canvas/CharacterSelectionScreen/PurchaseCompletePopup";

std::string at(const char* base, std::string_view rest) {
    return std::string(base) + std::string(rest);
}

/// The main menu's play button leads to the characters; the saved one is put on show
/// 0.01 s after the screen opens.
void toCharacters(GameHarness& game) {
    // The special offers are closed before the play button is pressed. A failed assertion here
    // leaves only this helper, not the test that called it.
    ASSERT_TRUE(game.press("Canvas/SpecialOffersScreen/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    ASSERT_TRUE(game.isShown(kScreen));
    // Two frames give the delayed showing time to run; before that the screen may not yet show the
    // saved character.
    game.frames(2);
}

CharacterSelection& selection(GameHarness& game) {
    return *game.find(kScreen)->getComponent<CharacterSelection>();
}

/// Steps with the next arrow until `character` is on show.
void showCharacter(GameHarness& game, int character) {
    // Next wraps from 8 to 0, so each number from 0 to 8 is reached from any start. A number
    // outside that range would never come up and the loop would not end.
    while (selection(game).currentCharacter != character) {
        ASSERT_TRUE(game.press(at(kPanel, "NextButton")));
    }
}

bool characterShown(GameHarness& game, int character) {
    return game.isShown(at(kPanel, "Card/Characters/Character" + std::to_string(character)));
}

TEST(Characters, BrowsingWrapsAroundAtBothEnds) {
    GameHarness game;
    toCharacters(game);
    EXPECT_TRUE(characterShown(game, 0));
    // A new game starts on character 0, so one step back must land on 8, the last.
    ASSERT_TRUE(game.press(at(kPanel, "PreviousButton")));
    EXPECT_EQ(selection(game).currentCharacter, 8);
    EXPECT_TRUE(characterShown(game, 8));
    EXPECT_FALSE(characterShown(game, 0));
    ASSERT_TRUE(game.press(at(kPanel, "NextButton")));
    EXPECT_EQ(selection(game).currentCharacter, 0);
    EXPECT_TRUE(characterShown(game, 0));
    EXPECT_FALSE(characterShown(game, 8));
    // The character in use shows "selected"; a locked one its ways to unlock it.
    EXPECT_TRUE(game.isShown(at(kPanel, "SelectedButton")));
    // This moves on to character 1, which a new game does not own.
    ASSERT_TRUE(game.press(at(kPanel, "NextButton")));
    EXPECT_TRUE(game.isShown(at(kPanel, "UnlockButton")));
    EXPECT_TRUE(game.isShown(at(kPanel, "AdsButton")));
    EXPECT_FALSE(game.isShown(at(kPanel, "SelectButton")));
}

struct PriceCase {
    const char* name;
    int character;
    /// The balance against the character's price.
    int overPrice;
    bool bought;
};

// The suite below takes its test names from this text, so it may hold only letters, digits and
// underscores.
void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.name;
}

class CharacterPurchase : public ::testing::TestWithParam<PriceCase> {};

TEST_P(CharacterPurchase, BuysWithABalanceOfAtLeastThePrice) {
    const PriceCase& c = GetParam();
    // The amount is read from the content, so the cases stay right when a price changes. What they
    // do rely on is that character 1 is priced in coins and character 2 in gems.
    const auto& price = gameContent().characterPrices[static_cast<std::size_t>(c.character)];
    const bool gems = price.currency == "G";
    const std::string_view balanceKey = gems ? keys::kGems : keys::kCoins;
    const std::string_view spentKey = gems ? keys::kGemsSpentToday : keys::kCoinsSpentToday;
    GameHarness game;
    toCharacters(game);
    showCharacter(game, c.character);
    // With -1 the player is one short, with 0 the balance is exactly the price, and with 1 a
    // single coin must be left after buying.
    const int balance = price.amount + c.overPrice;
    // The balance is written when the character is already on show, so the purchase has to go by
    // what the store holds at the press.
    game.store.setInt(balanceKey, balance);
    ASSERT_TRUE(game.press(at(kPanel, "UnlockButton")));

    const std::string key = keys::characterFlag(c.character);
    // Ownership is saved as text, and a flag that was never written is read as false.
    EXPECT_EQ(game.store.getText(key, "false"), c.bought ? "true" : "false");
    EXPECT_EQ(game.pref(balanceKey), c.bought ? balance - price.amount : balance);
    // The day's spending rises by the price and not by the balance, and a refused purchase leaves
    // it at 0.
    EXPECT_EQ(game.pref(spentKey), c.bought ? price.amount : 0);
    EXPECT_EQ(game.isShown(kUnlocked), c.bought);
    EXPECT_EQ(game.isShown(kCantBuy), !c.bought);
    const std::string character =
        at(kPanel, "Card/Characters/Character" + std::to_string(c.character));
    EXPECT_EQ(game.isShown(character + "/Lock"), !c.bought);
    EXPECT_EQ(game.isShown(at(kPanel, "SelectButton")), c.bought);
    EXPECT_EQ(game.isShown(at(kPanel, "UnlockButton")), !c.bought);
    if (c.bought) {
        EXPECT_EQ(game.text(at(kUnlocked, "/Panel/Text")), "You unlocked a new character!");
    } else {
        EXPECT_EQ(game.text(at(kCantBuy, "/Panel/Text")),
                  gems ? "You Don't have enough gems" : "You Don't have enough coins");
        // The popup leads to the shop for the currency that is short and hides the button for the
        // other.
        EXPECT_EQ(game.isShown(at(kCantBuy, "/Panel/ShopGemsButton")), gems);
        EXPECT_EQ(game.isShown(at(kCantBuy, "/Panel/ShopCoinsButton")), !gems);
    }
}

INSTANTIATE_TEST_SUITE_P(Balances, CharacterPurchase,
                         ::testing::Values(PriceCase{"OneCoinShort", 1, -1, false},
                                           PriceCase{"ExactlyTheCoins", 1, 0, true},
                                           PriceCase{"OneCoinMore", 1, 1, true},
                                           PriceCase{"OneGemShort", 2, -1, false},
                                           PriceCase{"ExactlyTheGems", 2, 0, true}),
                         ::testing::PrintToStringParamName());

TEST(Characters, ABoughtCharacterCanBeSelectedForTheRun) {
    GameHarness game;
    toCharacters(game);
    showCharacter(game, 1);
    // Exactly the price is enough, as the cases above show.
    game.store.setInt(keys::kCoins, gameContent().characterPrices[1].amount);
    ASSERT_TRUE(game.press(at(kPanel, "UnlockButton")));
    // The popup of the purchase is closed first, then the character is chosen on the panel behind
    // it.
    ASSERT_TRUE(game.press(at(kUnlocked, "/Panel/CloseButton")));
    ASSERT_TRUE(game.press(at(kPanel, "SelectButton")));
    // The choice must reach both the saved value and the current run, and the screen moves on to
    // the environments.
    EXPECT_EQ(game.pref(keys::kSelectedCharacter), 1);
    EXPECT_EQ(game.run().selectedPlayerNumber, 1);
    EXPECT_TRUE(game.run().playersInfo->playersInfo[1].isBought);
    EXPECT_TRUE(game.isShown("Canvas/EnvironmentSelectionScreen"));
}

TEST(Characters, EachWatchedAdCountsAndTheLastOneUnlocks) {
    GameHarness game(GameHarness::withHouseAds());
    auto cloud = std::make_shared<test::ScriptedCloud>();
    cloud->signedIn = true;
    // The signed-in cloud records what is pushed to it, so the end of the test can check that the
    // unlock was sent.
    game.world().system<Services>().useCloud(cloud);
    toCharacters(game);
    showCharacter(game, 1);
    const int ads = gameContent().characterPrices[1].adsToUnlock;
    // The texts below are written out with a 3, so the test stops here if the content asks for
    // another number.
    ASSERT_EQ(ads, 3);
    EXPECT_EQ(game.text(at(kPanel, "AdsButton/AdsText")), "0/3");
    for (int watched = 1; watched <= ads; ++watched) {
        // Each round waits for an ad before it presses the button, as one ad gives one count.
        ASSERT_TRUE(test::waitForRewardedAd(game));
        ASSERT_TRUE(game.press(at(kPanel, "AdsButton")));
        ASSERT_TRUE(game.isShown(test::kAdOverlay));
        // Nothing counts until the ad has played to its end.
        EXPECT_EQ(game.pref(keys::adsWatched(1)), watched - 1);
        ASSERT_TRUE(test::watchRewardedAdToTheEnd(game));
        EXPECT_EQ(game.pref(keys::adsWatched(1)), watched);
        EXPECT_EQ(game.pref(keys::kAdsWatchedToday), watched);
        // The last ad unlocks the character and hides the button, so its text and the locked flag
        // are checked only after the first and second.
        if (watched < ads) {
            EXPECT_EQ(game.text(at(kPanel, "AdsButton/AdsText")), std::to_string(watched) + "/3");
            EXPECT_EQ(game.store.getText(keys::characterFlag(1), "false"), "false");
        }
    }
    EXPECT_EQ(game.store.getText(keys::characterFlag(1), "false"), "true");
    EXPECT_TRUE(game.isShown(kUnlocked));
    EXPECT_TRUE(game.isShown(at(kPanel, "SelectButton")));
    EXPECT_FALSE(game.isShown(at(kPanel, "AdsButton")));
    EXPECT_EQ(cloud->pushes.back(), "character 1=true");
    EXPECT_EQ(game.pref(keys::kCoins), 0) << "an ad unlock costs nothing";
}

TEST(Characters, AnAdClosedBeforeItsEndCountsNothing) {
    GameHarness game(GameHarness::withHouseAds());
    toCharacters(game);
    showCharacter(game, 1);
    ASSERT_TRUE(test::waitForRewardedAd(game));
    ASSERT_TRUE(game.press(at(kPanel, "AdsButton")));
    ASSERT_TRUE(game.isShown(test::kAdOverlay));
    // The ad is left running for a while and then closed early, so it has been started but not
    // finished.
    game.frames(60);
    ASSERT_TRUE(game.press(test::kAdCloseButton));
    // Ten game seconds are let pass so that a count arriving late would still be caught.
    game.gameSeconds(10.0);
    EXPECT_EQ(game.pref(keys::adsWatched(1)), 0);
    EXPECT_EQ(game.pref(keys::kAdsWatchedToday), 0);
    EXPECT_EQ(game.text(at(kPanel, "AdsButton/AdsText")), "0/3");
}

TEST(Characters, ASpecialOfferLetsALockedCharacterPlayWithoutOwningIt) {
    GameHarness game;
    // The offer is switched on before the screen opens, so the first showing already goes by it.
    game.store.setInt(keys::kSpecialOffer, 1);
    toCharacters(game);
    showCharacter(game, 3);
    const std::string character = at(kPanel, "Card/Characters/Character3");
    EXPECT_FALSE(game.isShown(character + "/Lock"));
    EXPECT_FALSE(game.isShown(at(kPanel, "UnlockButton")));
    EXPECT_FALSE(game.isShown(at(kPanel, "AdsButton")));
    ASSERT_TRUE(game.press(at(kPanel, "SelectButton")));
    EXPECT_EQ(game.pref(keys::kSelectedCharacter), 3);
    // Selecting under the offer saves the choice but not ownership, which is why the lock can
    // return later.
    EXPECT_EQ(game.store.getText(keys::characterFlag(3), "false"), "false");

    // The offer ends: the character is locked again at the next showing.
    game.store.setInt(keys::kSpecialOffer, 0);
    // Going home and back opens the screen anew, since the end of the offer takes effect only at a
    // showing.
    ASSERT_TRUE(game.press("Canvas/EnvironmentSelectionScreen/HomeButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    game.frames(2);
    // The saved choice is still character 3, so it is put on show although it can no longer be
    // played.
    EXPECT_EQ(selection(game).currentCharacter, 3);
    EXPECT_TRUE(game.isShown(character + "/Lock"));
    EXPECT_TRUE(game.isShown(at(kPanel, "UnlockButton")));
    EXPECT_FALSE(game.isShown(at(kPanel, "SelectedButton")));
}

}  // namespace
}  // namespace leap
