/*
 * Drives the special-offers screen inside a whole simulated game and checks it through object
 * paths, saved values and the counters and pushes recorded by the ad and cloud doubles. One test
 * walks the card selection without buying. The parameterised test buys a card through the store's
 * dialog, then moves the clock to each side of the offer's end and restarts the game there. Both
 * tests address a card by its position in one name table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/pref_keys.hpp"
#include "core/tick_text.hpp"
#include "monetisation/inapps_manager.hpp"
#include "platform/services/clock.hpp"
#include "platform/ui/image.hpp"
#include "scenes/content.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kScreen = "Canvas/SpecialOffersScreen";
// The position is the card number used throughout the tests, and it also indexes specialOffers in
// the game content, so both must stay in the same order.
constexpr const char* kCards[] = {"Weekly", "Monthly", "Yearly"};

std::string panel(const std::string& part) {
    return std::string(kScreen) + "/Panel/" + part;
}

/// The card whose mark and purchase button are shown; -1 unless exactly one is.
int selectedCard(GameHarness& game) {
    int selected = -1;
    int shown = 0;
    for (int card = 0; card < 3; ++card) {
        const bool marked = game.isShown(panel(std::string(kCards[card]) + "Offer/Toggle/On"));
        const bool buyable = game.isShown(panel(std::string(kCards[card]) + "BuyButton"));
        // A mark without its button, or the reverse, fails here by card name. It is an EXPECT
        // because a gtest ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(marked, buyable) << kCards[card];
        if (marked) {
            selected = card;
            ++shown;
        }
    }
    // With two cards marked, `selected` would just hold the later one, so the count decides
    // whether it may be returned.
    return shown == 1 ? selected : -1;
}

TEST(SpecialOffers, TheScreenOpensByItselfAndShowsOnlyTheSelectedCardsPurchase) {
    GameHarness game(GameHarness::withPurchases());
    ASSERT_TRUE(game.isShown(kScreen));
    EXPECT_EQ(selectedCard(game), 0);
    // Card 0 is selected when the screen opens, so starting at 2 makes each press a real change,
    // and ending at 0 also proves the way back.
    for (int card : {2, 1, 0}) {
        SCOPED_TRACE(kCards[card]);
        ASSERT_TRUE(game.press(panel(std::string(kCards[card]) + "Offer")));
        EXPECT_EQ(selectedCard(game), card);
        for (int other = 0; other < 3; ++other) {
            const Image* background =
                game.find(panel(std::string(kCards[other]) + "Offer"))->getComponent<Image>();
            EXPECT_EQ(background->sprite()->name(),
                      other == card ? "OfferSelectedBG" : "OfferUnselectedBG");
        }
    }
    EXPECT_EQ(game.text(panel("YearlyBuyButton/Label")),
              "BUY " + gameContent().shopProducts.specialOffers[2].price);
}

struct LengthCase {
    const char* name;
    // Index into kCards and specialOffers.
    int card;
    /// Days the offer lasts, as the content says.
    double days;
    // The text expected behind "type=" in the cloud push.
    const char* cloudType;
};

// gtest finds this by argument-dependent lookup and prints the name in a failure instead of the
// raw bytes.
void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << c.name;
}

class OfferLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(OfferLength, ABoughtOfferMakesThePlayerAdFreeUntilItsLengthHasPassed) {
    const LengthCase& c = GetParam();
    GameHarness game(GameHarness::withPurchases());
    // A fixed moment of purchase lets the saved start time and both moments around the end be
    // computed exactly.
    const std::uint64_t bought = Clock::ticksFromDate(2025, 5, 1, 9);
    game.clock.set(bought);
    game.cloud.signedIn = true;
    // Launches the game anew under the clock and sign-in set above.
    game.restart();
    ASSERT_TRUE(game.press(panel(std::string(kCards[c.card]) + "Offer")));
    ASSERT_TRUE(game.press(panel(std::string(kCards[c.card]) + "BuyButton")));
    EXPECT_EQ(game.text("StoreCanvas/PurchaseDialog/Panel/Title"),
              gameContent().shopProducts.specialOffers[static_cast<std::size_t>(c.card)].title);
    ASSERT_TRUE(game.press("StoreCanvas/PurchaseDialog/Panel/BuyButton"));
    ASSERT_TRUE(game.frameUntil([&game] { return game.pref(keys::kSpecialOffer) != 0; }, 300));
    // Zero means no offer, so the saved value is the card number plus one: Weekly saves 1, Yearly
    // 3.
    EXPECT_EQ(game.pref(keys::kSpecialOffer), c.card + 1);
    EXPECT_EQ(game.store.getText(keys::kSpecialOfferStartTime, ""), tickText(bought));
    EXPECT_NE(std::find(game.cloud.pushes.begin(), game.cloud.pushes.end(),
                        std::string("type=") + c.cloudType),
              game.cloud.pushes.end());
    EXPECT_NE(
        std::find(game.cloud.pushes.begin(), game.cloud.pushes.end(), "start=" + tickText(bought)),
        game.cloud.pushes.end());
    EXPECT_GE(game.ads.allBannersDestroys, 1);
    // The extra 0.05 seconds carries the game just past the delay, not merely up to it.
    game.gameSeconds(InappsManager::kOffersCloseDelaySeconds + 0.05);
    EXPECT_FALSE(game.isShown(kScreen));
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);

    // The cast drops fractions of a second, but all three lengths are whole seconds: 30.4375 days
    // give 2,629,800. Ticks are multiplied in afterwards as integers, so no precision is lost.
    const auto lengthTicks = static_cast<std::uint64_t>(c.days * 86400.0) * Clock::kTicksPerSecond;
    const std::uint64_t hour = 3600 * Clock::kTicksPerSecond;
    game.clock.set(bought + lengthTicks - hour);
    // Clears what earlier launches counted, so that the zero below speaks for the next launch
    // alone.
    game.ads.bannerRequests = 0;
    game.restart();
    EXPECT_EQ(game.pref(keys::kSpecialOffer), c.card + 1) << "an hour before its end";
    EXPECT_FALSE(game.isShown(kScreen));
    EXPECT_EQ(game.ads.bannerRequests, 0) << "ad-free";

    game.clock.set(bought + lengthTicks + Clock::kTicksPerSecond);
    game.restart();
    EXPECT_EQ(game.pref(keys::kSpecialOffer), 0) << "a second after its end";
    EXPECT_FALSE(game.store.entry(keys::kSpecialOfferStartTime).has_value());
    EXPECT_TRUE(game.isShown(kScreen));
    EXPECT_GT(game.ads.bannerRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferLength,
                         ::testing::Values(LengthCase{"Weekly", 0, 7.0, "Weekly"},
                                           LengthCase{"Monthly", 1, 30.4375, "Monthly"},
                                           LengthCase{"Yearly", 2, 365.25, "Yearly"}),
                         [](const ::testing::TestParamInfo<LengthCase>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
}  // namespace leap
