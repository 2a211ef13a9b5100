/*
 * Drives the powerups screen and the shop through a whole headless game: each test presses buttons
 * by their scene path, then reads labels, visible popups and saved values. Balances are written
 * straight into the game's store just before a press, so every outcome follows from a known number
 * of coins or gems. The powerups screen must be reached through the main menu first, and the two
 * popups for a finished and a refused purchase serve both the buy tab and the upgrade tab. Further
 * tests check that levels outlive a restart and that the shop grants nothing while its store is
 * not ready.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/pref_keys.hpp"
#include "menus/shop_menu.hpp"
#include "platform/ui/image.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"
#include "support/scripted_cloud.hpp"

namespace leap {
namespace {

using test::GameHarness;

// The two row prefixes below end in a slash so that a row name can follow directly; the screen and
// popup paths do not, so whatever is appended to them starts with one.
constexpr const char* kPowerups = "Canvas/PowerupsScreen";
constexpr const char* kBuyRows = "Canvas/PowerupsScreen/PowerupsPanel/BuyPanel/";
constexpr const char* kUpgradeRows =
    "Canvas/PowerupsScreen/PowerupsPanel/UpgradePanel/UpgradeSectionScrollView/Content/";
constexpr const char* kDone = "Canvas/PowerupsScreen/PurchaseCompletePopup";
constexpr const char* kShort = "Canvas/PowerupsScreen/NotEnoughPopup";

// Both parts become std::string first, because neither a const char* nor a string_view can be
// joined to the other with +.
std::string path(const char* base, std::string_view rest) {
    return std::string(base) + std::string(rest);
}

/// The main menu with the offers closed, then the powerups screen on its buy tab.
void toPowerups(GameHarness& game) {
    // A failed ASSERT leaves only this helper; the calling test goes on and then fails at its own
    // presses. The macro also requires the helper to return void.
    ASSERT_TRUE(game.press("Canvas/SpecialOffersScreen/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PowerupsButton"));
    ASSERT_TRUE(game.isShown(kPowerups));
}

// Dereferences without a check, so the powerups screen has to exist in the scene. The reference
// belongs to the current scene and must not be kept across a restart.
ShopMenu& powerupsShop(GameHarness& game) {
    return *game.find(kPowerups)->getComponent<ShopMenu>();
}

/// The picture of level slot `slot` (1–5) of a powerup row, and whether its label shows.
SpritePtr slotLook(GameHarness& game, std::string_view row, int slot) {
    // Row "Shield" with slot 5 gives the path ending in Content/Shield/Levels/Slot5/Bar.
    const std::string at = path(kUpgradeRows, row) + "/Levels/Slot" + std::to_string(slot);
    return game.find(at + "/Bar")->getComponent<Image>()->sprite();
}
bool slotLabelShown(GameHarness& game, std::string_view row, int slot) {
    return game.isShown(path(kUpgradeRows, row) + "/Levels/Slot" + std::to_string(slot) + "/Label");
}

// One purchase attempt. In rows that succeed, coins is also the price, since those rows hold
// exactly enough; a row with coins to spare would break the sums in the test.
struct BuyCase {
    const char* name;
    const char* row;
    std::string_view countKey;
    int coins;
    bool bought;
    const char* message;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName below turns its output into
// the test's name. Names therefore have to be unique and made of letters, digits or underscores.
void PrintTo(const BuyCase& c, std::ostream* out) {
    *out << c.name;
}

class PowerupPurchase : public ::testing::TestWithParam<BuyCase> {};

TEST_P(PowerupPurchase, SpendsTheCoinsOnlyWhenThePriceIsThere) {
    const BuyCase& c = GetParam();
    GameHarness game;
    toPowerups(game);
    // Written after the screen is already open, so the press has to judge by the stored balance
    // and not by one remembered at opening.
    game.store.setInt(keys::kCoins, c.coins);
    // Compared as a difference, so the test holds whatever number of powerups a new player starts
    // with.
    const int countBefore = game.pref(c.countKey);
    ASSERT_TRUE(game.press(path(kBuyRows, c.row) + "/BuyButton"));

    EXPECT_EQ(game.pref(c.countKey), countBefore + (c.bought ? 1 : 0));
    EXPECT_EQ(game.text(path(kBuyRows, c.row) + "/Count"), std::to_string(game.pref(c.countKey)));
    // Parabola with 250 coins gives a price of 250, so 0 coins stay and 250 count as spent today.
    // Shield with 399 gives a price of 0, so all 399 stay and nothing counts as spent.
    const int price = c.bought ? c.coins : 0;
    EXPECT_EQ(game.pref(keys::kCoins), c.coins - price);
    EXPECT_EQ(game.pref(keys::kCoinsSpentToday), price);
    EXPECT_EQ(game.isShown(kDone), c.bought);
    EXPECT_EQ(game.isShown(kShort), !c.bought);
    EXPECT_EQ(game.text(std::string(c.bought ? kDone : kShort) + "/Panel/Text"), c.message);
    // The refusal popup is shared with upgrades, which cost gems, so the button for the other
    // currency has to be hidden.
    if (!c.bought) {
        EXPECT_TRUE(game.isShown(std::string(kShort) + "/Panel/GetCoinsButton"));
        EXPECT_FALSE(game.isShown(std::string(kShort) + "/Panel/GetGemsButton"));
    }
}

// The rows sit on the edge of the price check: exactly 250 and exactly 600 must pass, and one coin
// too few must not.
INSTANTIATE_TEST_SUITE_P(
    Prices, PowerupPurchase,
    ::testing::Values(BuyCase{"ExactlyTheParabolaPriceLeavesNothing", "Parabola",
                              keys::kParabolaCount, 250, true, "You bought a precision powerup!"},
                      BuyCase{"OneCoinShortOfTheShield", "Shield", keys::kShieldCount, 399, false,
                              "You don't have enough coins."},
                      BuyCase{"ExactlyTheInvincibilityPrice", "Invincibility",
                              keys::kInvincibilityCount, 600, true,
                              "You bought a invincibility powerup!"}),
    ::testing::PrintToStringParamName());

TEST(PowerupUpgrades, ANewPlayerSeesLevelOneOfFiveWithTheFirstPrice) {
    GameHarness game;
    toPowerups(game);
    ASSERT_TRUE(game.press("Canvas/PowerupsScreen/PowerupsPanel/UpgradeTab"));
    const ShopMenu& shop = powerupsShop(game);
    for (const char* row : {"Parabola", "Shield", "Invincibility"}) {
        EXPECT_EQ(slotLook(game, row, 1), shop.upgradeDoneSprite) << row;
        EXPECT_TRUE(slotLabelShown(game, row, 1)) << row;
        // Slot 1 is already reached by a new player, so only slots 2 to 5 carry the picture of a
        // level still to come.
        for (int slot = 2; slot <= 5; ++slot) {
            EXPECT_EQ(slotLook(game, row, slot), shop.upgradeNotDoneSprite) << row << slot;
            EXPECT_FALSE(slotLabelShown(game, row, slot)) << row << slot;
        }
        // The price list is indexed by the level reached minus one: entry 1 is the step from level
        // 1 to level 2. The label puts two spaces before the number.
        EXPECT_EQ(game.text(path(kUpgradeRows, row) + "/UpgradeButton/Price"),
                  "  " + std::to_string(gameContent().powerupShop.upgradesPrices[1]));
    }
}

TEST(PowerupUpgrades, ClimbToTheTopLevelWithGemsThenTheButtonReadsUpgraded) {
    GameHarness game;
    // The test keeps its own share of the cloud so that it can read the pushes afterwards. It is
    // signed in and installed before any upgrade is made.
    auto cloud = std::make_shared<test::ScriptedCloud>();
    cloud->signedIn = true;
    game.world().system<Services>().useCloud(cloud);
    toPowerups(game);
    ASSERT_TRUE(game.press("Canvas/PowerupsScreen/PowerupsPanel/UpgradeTab"));
    // Refers to the list inside the menu component, so it may be used only until the restart
    // further down.
    const std::vector<int>& prices = powerupsShop(game).upgradesPrices;
    ASSERT_EQ(prices.size(), 5u);
    const std::string button = path(kUpgradeRows, "Shield") + "/UpgradeButton";

    // One gem below the price of level 2: the press must be refused, leave the level at 1 and
    // offer gems instead of coins.
    game.store.setInt(keys::kGems, prices[1] - 1);
    ASSERT_TRUE(game.press(button));
    EXPECT_EQ(game.text(std::string(kShort) + "/Panel/Text"), "You don't have enough gems.");
    EXPECT_TRUE(game.isShown(std::string(kShort) + "/Panel/GetGemsButton"));
    EXPECT_FALSE(game.isShown(std::string(kShort) + "/Panel/GetCoinsButton"));
    EXPECT_EQ(game.pref(keys::kShieldPowerupUpgrade, 1), 1);
    ASSERT_TRUE(game.press(std::string(kShort) + "/Panel/CloseButton"));

    // The exact sum of the four steps from level 1 to level 5. Entry 0 is left out because level 1
    // is where a player starts, and any wrong charge would leave a balance other than zero.
    const int gems = prices[1] + prices[2] + prices[3] + prices[4];
    game.store.setInt(keys::kGems, gems);
    // Here level is the one reached by the press, so the step to level 3 costs prices[2]. The
    // popup is closed each time before the next press.
    for (int level = 2; level <= 5; ++level) {
        ASSERT_TRUE(game.press(button)) << level;
        EXPECT_EQ(game.pref(keys::kShieldPowerupUpgrade), level);
        EXPECT_EQ(game.text(std::string(kDone) + "/Panel/Text"), "You upgraded shield powerup!");
        ASSERT_TRUE(game.press(std::string(kDone) + "/Panel/CloseButton"));
    }
    EXPECT_EQ(game.pref(keys::kGems), 0);
    EXPECT_EQ(game.pref(keys::kGemsSpentToday), gems);
    EXPECT_EQ(game.text(button + "/Price"), "Upgraded");
    EXPECT_FALSE(game.isShown(button + "/Price/Icon"));
    EXPECT_EQ(game.clickability(button), Clickability::NotInteractable);
    const ShopMenu& shop = powerupsShop(game);
    EXPECT_EQ(slotLook(game, "Shield", 5), shop.upgradeDoneSprite);
    EXPECT_TRUE(slotLabelShown(game, "Shield", 5));
    // The label marks the current level only, so it has left slot 4 once slot 5 is reached.
    EXPECT_FALSE(slotLabelShown(game, "Shield", 4));
    // The other powerups are untouched.
    EXPECT_EQ(game.pref(keys::kParabolaPowerupUpgrade, 1), 1);
    EXPECT_EQ(cloud->pushes.back(), "shield level=5");

    // The top level survives a restart: the screen is built from the saved levels.
    game.restart();
    toPowerups(game);
    ASSERT_TRUE(game.press("Canvas/PowerupsScreen/PowerupsPanel/UpgradeTab"));
    EXPECT_EQ(game.text(button + "/Price"), "Upgraded");
    EXPECT_TRUE(slotLabelShown(game, "Shield", 5));
}

TEST(PowerupUpgrades, CountsWonInARunShowWhenTheScreenOpensAgain) {
    GameHarness game;
    toPowerups(game);
    ASSERT_TRUE(game.press("Canvas/PowerupsScreen/PowerupsPanel/CloseButton"));
    // Changed while the screen is closed, as a run would do it. The label can read 12 only if
    // opening the screen reads the store again.
    game.store.setInt(keys::kShieldCount, 12);
    ASSERT_TRUE(game.press("Canvas/MainMenu/PowerupsButton"));
    EXPECT_EQ(game.text(path(kBuyRows, "Shield") + "/Count"), "12");
}

TEST(Shop, ShowsTheProductTableAndSaysTheStoreIsNotReadyOnAPress) {
    GameHarness game;
    ASSERT_TRUE(game.press("Canvas/SpecialOffersScreen/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/ShopButton"));
    const ShopProductsContent& products = gameContent().shopProducts;
    const std::string packs = "Canvas/ShopScreen/Panel/CoinPacks/Pack";
    // The content list counts from 0 and the scene objects from 1, so coinPacks[0] belongs to
    // Pack1.
    for (std::size_t k = 0; k < products.coinPacks.size(); ++k) {
        EXPECT_EQ(game.text(packs + std::to_string(k + 1) + "/BuyButton/Label"),
                  products.coinPacks[k].price);
    }
    EXPECT_EQ(game.text("Canvas/ShopScreen/Panel/CoinPacks/Pack2/Amount"), "5,000");
    EXPECT_EQ(game.text("Canvas/ShopScreen/Panel/Permanent/SuperOffer/BuyButton/Label"),
              products.superOffer.price);

    // A known balance makes a wrongly granted or charged pack visible: after the press there must
    // still be 10 coins and no gems.
    game.store.setInt(keys::kCoins, 10);
    ASSERT_TRUE(game.press("Canvas/ShopScreen/Panel/GemPacks/Pack3/BuyButton"));
    EXPECT_TRUE(game.isShown("Canvas/ShopScreen/StoreNotReadyPopup"));
    EXPECT_EQ(game.pref(keys::kCoins), 10);
    EXPECT_EQ(game.pref(keys::kGems), 0);
    ASSERT_TRUE(game.press("Canvas/ShopScreen/StoreNotReadyPopup/Panel/OkButton"));
    EXPECT_FALSE(game.isShown("Canvas/ShopScreen/StoreNotReadyPopup"));
    ASSERT_TRUE(game.press("Canvas/ShopScreen/Panel/CloseButton"));
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));
}

TEST(Shop, TheNotEnoughPopupLeadsToTheShopAndIsGoneOnReturn) {
    GameHarness game;
    toPowerups(game);
    // No coins are set here; the test relies on a new player's balance being below the price of
    // this row.
    ASSERT_TRUE(game.press(path(kBuyRows, "Invincibility") + "/BuyButton"));
    ASSERT_TRUE(game.press(std::string(kShort) + "/Panel/GetCoinsButton"));
    EXPECT_TRUE(game.isShown("Canvas/ShopScreen"));
    EXPECT_FALSE(game.isShown(kPowerups));
    // Closing the shop leads to the main menu and not back to the powerups screen, so that screen
    // has to be opened again to see whether its popup was cleared.
    ASSERT_TRUE(game.press("Canvas/ShopScreen/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PowerupsButton"));
    EXPECT_FALSE(game.isShown(kShort));
}

}  // namespace
}  // namespace leap
