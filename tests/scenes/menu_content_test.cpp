/*
 * Checks the menu side of the game content: the purchase store, milestone rewards, character
 * prices, power-up levels and shop packs. The first test pins the shipped file to what the menus
 * can show, the second covers the store's start-up delay, and a table of faulty texts covers the
 * limits on each section. Texts go through parseGameContent and the file through loadGameContent;
 * both report failure in the error field, so a test looks at that before it relies on the content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/app/asset_paths.hpp"
#include "scenes/content.hpp"

namespace leap {
namespace {

TEST(MenuContent, TheShippedFileHasTheStoreTheMilestonesAndEveryCharacterPrice) {
    const LoadedContent loaded = loadGameContent(assetsDirectory() / "content.json");
    ASSERT_EQ(loaded.error, "");
    const GameContent& content = loaded.content;
    // Comparing with a filled optional checks the presence and the value at once; 0.5 is exact in
    // binary, so plain equality is sound.
    EXPECT_EQ(content.purchaseStore.store.initializeSeconds, std::optional<float>(0.5f));
    EXPECT_EQ(content.purchaseStore.nonConsumableProductIds.size(), 3u);
    // Must stop the test: with an empty list the loop below would check nothing.
    ASSERT_EQ(content.milestoneRewards.size(), 10u);
    int snow = 0;
    int lava = 0;
    for (std::size_t i = 0; i < content.milestoneRewards.size(); ++i) {
        // Milestones come every five levels in list order: entry 0 is level 5 and entry 9 is level
        // 50, the highest level the parser accepts for a reward.
        EXPECT_EQ(content.milestoneRewards[i].levelNumber, 5 * static_cast<int>(i + 1));
        // The comparison yields 0 or 1, so each sum counts the rewards of that type.
        snow += content.milestoneRewards[i].rewardType == RewardType::ENVIRONMENTUNLOCK1;
        lava += content.milestoneRewards[i].rewardType == RewardType::ENVIRONMENTUNLOCK2;
    }
    // The milestones are the only way to the snow and lava environments.
    EXPECT_EQ(snow, 1);
    EXPECT_EQ(lava, 1);
    // Guards the read of entry 0 below. Nine is also the number of characters the parser insists
    // on.
    ASSERT_EQ(content.characterPrices.size(), 9u);
    // The first character costs nothing.
    EXPECT_EQ(content.characterPrices[0].amount, 0);
    // The powerups screen shows five level slots, so five levels at most.
    EXPECT_EQ(content.powerupShop.upgradesPrices.size(), 5u);
    // Three packs of each kind is also the most the parser takes, so a fourth would make the file
    // invalid.
    EXPECT_EQ(content.shopProducts.coinPacks.size(), 3u);
    EXPECT_EQ(content.shopProducts.gemPacks.size(), 3u);
}

// An empty optional stands for a store that never gets ready. Both spellings are valid input and
// leave the error empty, unlike a text such as "soon", which is refused.
TEST(MenuContent, AStoreThatNeverInitialisesIsNullOrNegative) {
    for (const char* seconds : {"null", "-1"}) {
        // The std::string around the first piece is needed because two character pointers cannot
        // be added. For null the result is {"purchaseStore": {"initializeSeconds": null}}.
        const LoadedContent loaded = parseGameContent(
            std::string(R"({"purchaseStore": {"initializeSeconds": )") + seconds + "}}");
        ASSERT_EQ(loaded.error, "") << seconds;
        EXPECT_FALSE(loaded.content.purchaseStore.store.initializeSeconds.has_value()) << seconds;
    }
    const LoadedContent slow = parseGameContent(R"({"purchaseStore": {"initializeSeconds": 3}})");
    EXPECT_EQ(slow.content.purchaseStore.store.initializeSeconds, std::optional<float>(3.0f));
}

// A refused text and the full message expected for it. The members point at string literals, which
// live as long as the program, so copying a row is cheap and leaves nothing dangling.
struct BadMenuContent {
    const char* name;
    const char* text;
    const char* error;
};

// Supplies the test names through PrintToStringParamName, which is why names hold no spaces or
// punctuation.
void PrintTo(const BadMenuContent& c, std::ostream* out) {
    *out << c.name;
}

class BadMenuContentText : public ::testing::TestWithParam<BadMenuContent> {};

TEST_P(BadMenuContentText, IsRefusedWithAMessageNamingTheField) {
    const LoadedContent loaded = parseGameContent(GetParam().text);
    EXPECT_EQ(loaded.error, GetParam().error);
    // The number of milestones stands in for the whole content here: a refused text must not
    // replace the built-in list with its own.
    EXPECT_EQ(loaded.content.milestoneRewards.size(), builtInContent().milestoneRewards.size());
}

// Rows stay within the other limits so that the intended rule answers. Reward level 7 lies between
// 5 and 50 but is no multiple of 5, while 55 is a multiple but too high. CharacterWithoutAds lists
// all nine characters to get past the count; entry 0 is free and may have 0 ads, so the error
// names entry 1, which costs 5. FourGemPacks holds empty entries, yet the length is reported, so
// the length is checked before the entries' fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMenuContentText,
    ::testing::Values(
        BadMenuContent{"StoreWaitNotANumber", R"({"purchaseStore": {"initializeSeconds": "soon"}})",
                       "content: purchaseStore.initializeSeconds must be null (never) or a number "
                       "of seconds up to 600"},
        BadMenuContent{"TwoProductIds",
                       R"({"purchaseStore": {"nonConsumableProductIds": ["a", "b"]}})",
                       "content: purchaseStore.nonConsumableProductIds must be a list of 3 texts"},
        BadMenuContent{"RewardLevelNotAMultipleOfFive",
                       R"({"progressRewards": [{"level": 7, "type": "GEM", "count": 7}]})",
                       "content: progressRewards[0] level must be a multiple of 5"},
        BadMenuContent{"UnknownRewardType",
                       R"({"progressRewards": [{"level": 5, "type": "CHARACTER", "count": 2}]})",
                       "content: progressRewards[0].type must be one of GEM, COINS, "
                       "CHARACTERUNLOCK, ENVIRONMENTUNLOCK1, ENVIRONMENTUNLOCK2, SHIELDPOWER, "
                       "INVINCIBILITYPOWER, TRAJACTORYPOWER"},
        BadMenuContent{
            "UnlockOfNoCharacter",
            R"({"progressRewards": [{"level": 5, "type": "CHARACTERUNLOCK", "count": 12}]})",
            "content: progressRewards[0] count of a character unlock must be a character number "
            "from 2 to 9"},
        BadMenuContent{"RewardLevelTooHigh",
                       R"({"progressRewards": [{"level": 55, "type": "GEM", "count": 1}]})",
                       "content: progressRewards[0].level must be a whole number from 5 to 50"},
        BadMenuContent{"TooFewCharacters", R"({"characters": [{"price": 5, "currency": "C"}]})",
                       "content: characters must list all 9 characters"},
        BadMenuContent{"UnknownCurrency", R"({"characters": [{"price": 5, "currency": "X"}]})",
                       "content: characters[0].currency must be one of C, G"},
        BadMenuContent{"CharacterWithoutAds",
                       R"({"characters": [{"price": 0, "currency": "C", "ads": 0},
                                          {"price": 5, "currency": "C", "ads": 0},
                                          {"price": 5, "currency": "C", "ads": 1},
                                          {"price": 5, "currency": "C", "ads": 1},
                                          {"price": 5, "currency": "C", "ads": 1},
                                          {"price": 5, "currency": "C", "ads": 1},
                                          {"price": 5, "currency": "C", "ads": 1},
                                          {"price": 5, "currency": "C", "ads": 1},
                                          {"price": 5, "currency": "C", "ads": 1}]})",
                       "content: characters[1].ads must be at least 1: ads are the other way to "
                       "unlock it"},
        BadMenuContent{"SixUpgradeLevels",
                       R"({"powerups": {"upgradesPrices": [0, 1, 2, 3, 4, 5]}})",
                       "content: powerups.upgradesPrices must be a list of 1 to 5 whole numbers"},
        BadMenuContent{"NegativePowerupPrice", R"({"powerups": {"prices": {"shield": -400}}})",
                       "content: powerups.prices.shield must be a whole number from 0 to 1000000"},
        BadMenuContent{
            "PackWithoutPrice",
            R"({"shopProducts": {"coinPacks": [{"id": "a", "amount": 5, "price": ""}]}})",
            "content: shopProducts.coinPacks[0].price must be a text of 1 to 12 "
            "characters"},
        BadMenuContent{"FourGemPacks", R"({"shopProducts": {"gemPacks": [{}, {}, {}, {}]}})",
                       "content: shopProducts.gemPacks must be a list of 1 to 3 entries"},
        BadMenuContent{"FillRateAboveOne", R"({"ads": {"network": {"fillRate": 1.5}}})",
                       "content: ads.network.fillRate must be from 0 to 1"},
        BadMenuContent{"OfferLengthZero", R"({"specialOffers": {"monthlyMs": 0}})",
                       "content: specialOffers.monthlyMs must be a whole number from 1 to "
                       "316224000000"}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace leap
