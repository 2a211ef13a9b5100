/*
 * Buys through the game's own store dialog and checks what the player ends up owning. A purchase
 * goes from a buy button to the dialog, then into the purchase ledger as pending, is granted into
 * the saved values and finally acknowledged. Restarting the harness keeps the saved data and the
 * ledger, so the tests can break off or prepare any of these steps and watch the next launch
 * finish it. Plain packs must pay once, while permanent products are restored from their receipts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "monetisation/ad_presenter.hpp"
#include "monetisation/inapps_manager.hpp"
#include "platform/ui/button.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kDialog = "StoreCanvas/PurchaseDialog";
constexpr const char* kShopPanel = "Canvas/ShopScreen/Panel/";

const ShopProductsContent& products() {
    return gameContent().shopProducts;
}
// The tests rely on the order of this list: index 0 is the removal of ads and index 1 all players.
const std::vector<std::string>& permanentIds() {
    return gameContent().purchaseStore.nonConsumableProductIds;
}
std::string dialog(const std::string& part) {
    return std::string(kDialog) + "/Panel/" + part;
}

/// A player on the main menu, with the offers of the start closed, whose purchases go
/// through the game's own store.
class PurchasesTest : public ::testing::Test {
protected:
    // The options can be replaced by a derived fixture, and the offers are closed because they
    // would cover the main menu's buttons.
    explicit PurchasesTest(GameHarness::Options options = GameHarness::withPurchases())
        : game(std::move(options)) {
        game.closeSpecialOffers();
    }

    /// Confirms the purchase the store's dialog asks about and waits until it tells how it
    /// ended.
    void confirm() {
        ASSERT_TRUE(game.isShown(kDialog));
        ASSERT_TRUE(game.press(dialog("BuyButton")));
        EXPECT_EQ(game.text(dialog("Message")), "Purchasing...");
        // The OK button appears once the store has answered, whether the purchase succeeded or
        // not, so the callers check the outcome themselves.
        ASSERT_TRUE(game.frameUntil([this] { return game.isShown(dialog("OkButton")); }, 300));
    }
    void closeDialog() { ASSERT_TRUE(game.press(dialog("OkButton"))); }
    /// Buys from the shop with the buy button at `path` under the shop's panel.
    void buyInShop(const std::string& path) {
        ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
        ASSERT_TRUE(game.press(kShopPanel + path));
        confirm();
        closeDialog();
    }
    /// The store record of a purchase that completed in an earlier session.
    void ownFromAnEarlierSession(const std::string& productId) {
        PurchaseLedger& ledger = *game.purchaseLedger;
        const PendingPurchase purchase{ledger.newTransactionId(), productId};
        // The flag marks the product as permanent, which leaves a receipt behind. Acknowledging
        // then takes the purchase off the pending list, so the next launch finds ownership but
        // nothing left to deliver.
        ASSERT_TRUE(ledger.recordPurchase(purchase, true));
        ASSERT_TRUE(ledger.acknowledge(purchase.transactionId));
    }

    GameHarness game;
};

TEST_F(PurchasesTest, ACoinPackIsConfirmedInTheStoresDialogAndAddedOnceOverARelaunch) {
    game.store.setInt(keys::kCoins, 40);
    ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
    ASSERT_TRUE(game.press(std::string(kShopPanel) + "CoinPacks/Pack1/BuyButton"));
    ASSERT_TRUE(game.isShown(kDialog));
    EXPECT_EQ(game.text(dialog("Title")), products().coinPacks[0].title);
    EXPECT_EQ(game.text(dialog("Price")), products().coinPacks[0].price);
    // Opening the dialog costs and grants nothing. The coins move after the confirmation.
    EXPECT_EQ(game.pref(keys::kCoins), 40);
    confirm();
    const int amount = products().coinPacks[0].amount;
    EXPECT_EQ(game.pref(keys::kCoins), 40 + amount);
    EXPECT_EQ(game.text(dialog("Message")), "Thank you!\nIt is yours.");
    closeDialog();
    EXPECT_FALSE(game.isShown(kDialog));
    EXPECT_TRUE(game.purchaseLedger->pending().empty()) << "acknowledged once granted";

    // A relaunch goes through the ledger again. The purchase was acknowledged, so the balance must
    // not grow a second time.
    game.restart();
    game.frames(60);
    EXPECT_EQ(game.pref(keys::kCoins), 40 + amount);
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(game.press("Canvas/MainMenu/CoinBar/PlusButton"));
    confirm();
    // A second purchase of the same pack is a new transaction and pays again: with a pack of 1000
    // the balance goes 40, 1040, 2040.
    EXPECT_EQ(game.pref(keys::kCoins), 40 + 2 * amount) << "the plus button sells the same pack";
    EXPECT_EQ(game.text("Canvas/MainMenu/CoinBar/CoinsText"), std::to_string(40 + 2 * amount));
}

struct EndingCase {
    const char* name;
    PurchaseOutcome outcome;
    bool playerCancels;
    /// What the dialog says; empty when it closes without a word.
    const char* message;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the store fixture with the parameter interface, so the cases start from the same main menu
// as the other tests.
class PurchaseEnding : public PurchasesTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(PurchaseEnding, AFailedOrCancelledPurchaseGrantsNothing) {
    // The outcome is set before the restart so that the store is built with it when the game comes
    // up again.
    game.purchaseStoreSettings.outcome = GetParam().outcome;
    game.restart();
    game.closeSpecialOffers();
    ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
    ASSERT_TRUE(game.press(std::string(kShopPanel) + "GemPacks/Pack2/BuyButton"));
    if (GetParam().playerCancels) {
        ASSERT_TRUE(game.press(dialog("CancelButton")));
        // The wait gives a purchase that was wrongly let through time to complete before the
        // checks below.
        game.frames(120);
        EXPECT_FALSE(game.isShown(kDialog));
    } else {
        confirm();
        EXPECT_EQ(game.text(dialog("Message")), GetParam().message);
    }
    EXPECT_EQ(game.pref(keys::kGems), 0);
    // A purchase that failed must not stay pending either, or a later launch would deliver it.
    EXPECT_TRUE(game.purchaseLedger->pending().empty());
}

// The first case keeps the outcome Complete on purpose: the store would have sold the pack, so it
// is the player's cancel alone that prevents the grant. Its message is not compared, as the dialog
// just closes.
INSTANTIATE_TEST_SUITE_P(
    Endings, PurchaseEnding,
    ::testing::Values(EndingCase{"PlayerCancels", PurchaseOutcome::Complete, true, ""},
                      EndingCase{"PaymentDeclined", PurchaseOutcome::Fail, false,
                                 "The payment was declined.\nNothing was charged."},
                      EndingCase{"CancelledInTheStore", PurchaseOutcome::Cancel, false,
                                 "The purchase was cancelled.\nNothing was charged."}),
    [](const ::testing::TestParamInfo<EndingCase>& c) { return std::string(c.param.name); });

TEST_F(PurchasesTest, RemoveAdsSwapsItsFacesAndHoldsOverARelaunchFromItsReceipt) {
    ASSERT_TRUE(game.press("Canvas/MainMenu/RemoveAdsButton"));
    EXPECT_EQ(game.text(dialog("Title")), products().removeAds.title);
    confirm();
    closeDialog();
    EXPECT_EQ(game.pref(keys::kAdsRemoved), 1);
    // Banners already on screen have to go at once, not at the next launch.
    EXPECT_GE(game.ads.allBannersDestroys, 1);
    EXPECT_EQ(game.clickability("Canvas/MainMenu/RemoveAdsButton"), Clickability::NotInteractable);
    ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
    // The shop swaps its buy buttons for the purchased ones after this delay, so looking earlier
    // would find the old faces.
    game.gameSeconds(InappsManager::kFaceSwapDelaySeconds);
    EXPECT_FALSE(game.isShown(std::string(kShopPanel) + "Permanent/RemoveAds/BuyButton"));
    EXPECT_TRUE(game.isShown(std::string(kShopPanel) + "Permanent/RemoveAds/PurchasedButton"));
    EXPECT_TRUE(game.isShown(std::string(kShopPanel) + "Permanent/SuperOffer/BuyButton"))
        << "all players is not owned";

    // The saved flag is lost; the receipt grants it again at the next launch.
    game.store.remove(keys::kAdsRemoved);
    game.restart();
    EXPECT_EQ(game.pref(keys::kAdsRemoved), 1);
    EXPECT_EQ(game.clickability("Canvas/MainMenu/RemoveAdsButton"), Clickability::NotInteractable);
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
    EXPECT_TRUE(game.isShown(std::string(kShopPanel) + "Permanent/RemoveAds/PurchasedButton"));
    EXPECT_TRUE(game.purchaseLedger->hasReceipt(permanentIds()[0]));
}

TEST_F(PurchasesTest, OwningRemoveAdsAndAllPlayersShowsTheSuperOfferAsOwnedToo) {
    // The ledger is filled while the game is running, and the restart is what makes it read the
    // two receipts. The super offer itself is not recorded: it has to count as owned because both
    // of its parts are.
    ownFromAnEarlierSession(permanentIds()[0]);
    ownFromAnEarlierSession(permanentIds()[1]);
    game.restart();
    EXPECT_FALSE(game.isShown("Canvas/SpecialOffersScreen")) << "nothing left to offer";
    ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
    game.gameSeconds(InappsManager::kFaceSwapDelaySeconds);
    for (const char* card : {"RemoveAds", "AllPlayers", "SuperOffer"}) {
        SCOPED_TRACE(card);
        const std::string at = std::string(kShopPanel) + "Permanent/" + card;
        EXPECT_FALSE(game.isShown(at + "/BuyButton"));
        EXPECT_TRUE(game.isShown(at + "/PurchasedButton"));
    }
    EXPECT_EQ(game.pref(keys::kBuyAllPlayers), 1);
}

TEST_F(PurchasesTest, TheSuperOfferRemovesAdsAndGivesEveryCharacter) {
    // Signed in before buying, so that the unlocked characters are pushed to the cloud as well as
    // saved.
    game.cloud.signedIn = true;
    buyInShop("Permanent/SuperOffer/BuyButton");
    EXPECT_EQ(game.pref(keys::kAdsRemoved), 1);
    EXPECT_EQ(game.pref(keys::kBuyAllPlayers), 1);
    // Characters count from 1 to 8 and their flags are saved as the texts "true" and "false". A
    // missing flag reads as "false" here and fails.
    for (int character = 1; character <= 8; ++character) {
        EXPECT_EQ(game.store.getText(keys::characterFlag(character), "false"), "true") << character;
    }
    // The last character's push is looked up, which shows that the pushing got as far as the end
    // of the list.
    EXPECT_NE(std::find(game.cloud.pushes.begin(), game.cloud.pushes.end(), "character 8=true"),
              game.cloud.pushes.end());
    game.gameSeconds(InappsManager::kFaceSwapDelaySeconds);
    EXPECT_TRUE(game.isShown(std::string(kShopPanel) + "Permanent/SuperOffer/PurchasedButton"));
    EXPECT_TRUE(game.isShown(std::string(kShopPanel) + "Permanent/AllPlayers/PurchasedButton"));
}

struct RedeliveryCase {
    const char* name;
    /// The marker the earlier session left for the purchase ("" for none).
    const char* marker;
    /// Coins saved when the earlier session ended.
    int coinsBefore;
    int coinsAfter;
};

void PrintTo(const RedeliveryCase& c, std::ostream* out) {
    *out << c.name;
}

class Redelivery : public ::testing::TestWithParam<RedeliveryCase> {};

// An earlier session that ended somewhere between the store's completion and the
// acknowledgement left the purchase pending; the next launch grants it exactly once.
TEST_P(Redelivery, APendingPackIsGrantedExactlyOnceAtTheNextLaunch) {
    // The game is built but not started, which leaves room to write the ledger and the saved
    // values an interrupted session would have left.
    GameHarness game(GameHarness::startedLater());
    game.purchaseListenerForTests();
    const std::string transaction = game.purchaseLedger->newTransactionId();
    const std::string pack = products().coinPacks[0].id;
    // Recorded as not permanent and left without an acknowledgement, so the purchase is pending
    // when the game starts.
    ASSERT_TRUE(game.purchaseLedger->recordPurchase({transaction, pack}, false));
    game.store.setInt(keys::kCoins, GetParam().coinsBefore);
    // The marker is written just for the cases that have one, so the first case starts with no
    // entry at all.
    if (*GetParam().marker != '\0') {
        game.store.setText(keys::purchaseGrant(transaction), GetParam().marker);
    }
    game.start();
    game.frames(30);
    EXPECT_EQ(game.pref(keys::kCoins), GetParam().coinsAfter);
    EXPECT_TRUE(game.purchaseLedger->pending().empty());
    // The order behind this matters: as long as the store may deliver the purchase again, the
    // marker is what prevents a second grant.
    EXPECT_FALSE(game.store.entry(keys::purchaseGrant(transaction)).has_value())
        << "the marker goes once the store has forgotten the purchase";
    EXPECT_FALSE(game.isShown(kDialog)) << "a purchase of an earlier session is not thanked for";
    game.restart();
    game.frames(30);
    // The marker is gone by now, so the unchanged balance shows that the store no longer delivers
    // the purchase.
    EXPECT_EQ(game.pref(keys::kCoins), GetParam().coinsAfter);
}

// The number in "granting:50" is the balance before the grant. If the coins are still 50, the pack
// was not added and 50 + 1000 = 1050 is due. If they are already 1050, the grant went through and
// nothing is added. The marker "granted" settles the matter without a comparison.
INSTANTIATE_TEST_SUITE_P(
    EarlierSessions, Redelivery,
    ::testing::Values(RedeliveryCase{"EndedBeforeTheGrant", "", 50, 1050},
                      RedeliveryCase{"EndedAfterTheMarkBeforeTheCoins", "granting:50", 50, 1050},
                      RedeliveryCase{"EndedAfterTheCoinsBeforeTheMark", "granting:50", 1050, 1050},
                      RedeliveryCase{"EndedBeforeTheAcknowledgement", "granted", 1050, 1050}),
    [](const ::testing::TestParamInfo<RedeliveryCase>& c) { return std::string(c.param.name); });

TEST(Purchases, AStoreThatNeverStartsSaysSoInsteadOfSelling) {
    GameHarness game(GameHarness::startedLater());
    game.purchaseListenerForTests();
    // Clearing the optional leaves the store without a time at which it becomes ready. It is done
    // before start(), when the settings are taken up.
    game.purchaseStoreSettings.initializeSeconds.reset();
    game.start();
    // Eleven game seconds are enough for the game to stop waiting for the store and tell the
    // player.
    game.gameSeconds(11.0);
    EXPECT_FALSE(game.services().purchases().isInappsDataLoaded);
    EXPECT_TRUE(game.isShown("Canvas/InappsErrorPopup"));
    ASSERT_TRUE(game.press("Canvas/InappsErrorPopup/Panel/OkButton"));
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
    ASSERT_TRUE(game.press(std::string(kShopPanel) + "CoinPacks/Pack1/BuyButton"));
    // The shop still opens and its button still answers, but with a notice in place of the
    // purchase dialog.
    EXPECT_TRUE(game.isShown("Canvas/ShopScreen/StoreNotReadyPopup"));
    EXPECT_FALSE(game.isShown(kDialog));
}

TEST(Purchases, RemovedAdsMeanNoBannerAndNoInterstitialAfterARelaunch) {
    // Needs the real store and the house ad network in one game, since the purchase has to reach
    // the ad manager.
    GameHarness game(GameHarness::withPurchases(gameContent().ads.network));
    game.closeSpecialOffers();
    ASSERT_TRUE(game.frameUntil([&game] { return test::adsManager(game).isInitialized; }, 600));
    ASSERT_TRUE(game.press("Canvas/MainMenu/RemoveAdsButton"));
    ASSERT_TRUE(game.press(dialog("BuyButton")));
    // Waits for the saved flag and not for the dialog's last message, because the flag is what the
    // ad code goes by.
    ASSERT_TRUE(game.frameUntil([&game] { return game.pref(keys::kAdsRemoved) == 1; }, 300));
    EXPECT_TRUE(test::adsManager(game).presenter->banners().empty()) << "every banner went";
    game.restart();
    game.frames(600);
    game.closeSpecialOffers();
    // Each return to the main menu would ask for a banner if the ads were not removed. Two visits
    // and the frames after them give one time to arrive.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
        ASSERT_TRUE(game.press("Canvas/SettingsScreen/Panel/CloseButton"));
    }
    game.frames(120);
    EXPECT_TRUE(test::adsManager(game).presenter->banners().empty());
    // Called directly, so the refusal has to come from the manager itself and not from a menu that
    // skips the call.
    test::adsManager(game).showInterstitial();
    game.frames(2);
    EXPECT_FALSE(game.isShown(test::kAdOverlay));
    EXPECT_FALSE(game.isShown(test::kAdLoadingScreen));
}

}  // namespace
}  // namespace leap
