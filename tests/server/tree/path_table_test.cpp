/*
 * Checks how lookUpPath turns a slash-separated path into a target or into a reason for refusing
 * it. Two tables drive the parameterized tests: one pairs known paths with the record, access,
 * leaf kind and type they must resolve to, the other pairs bad paths with a part of the expected
 * error. Two plain tests cover what the tables do not: that the entries of kSwitchKeys and
 * kProfileFields resolve to themselves, and that a profile path carries its owner, the keys below
 * it and its board.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cloud/tree/path_table.hpp"
#include "cloud/tree/profile_fields.hpp"
#include "cloud/tree/switch_keys.hpp"

namespace leap::cloud {
namespace {

struct KnownPath {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* path;
    TreeRecord record;
    TreeAccess access;
    /// Set for a single value; the node paths have none.
    std::optional<LeafKind> leaf;
    // Compared only when `leaf` is set. Rows that leave it out expect INTEGER.
    ValueType type = ValueType::INTEGER;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const KnownPath& c, std::ostream* out) {
    *out << c.name;
}

class KnownPaths : public ::testing::TestWithParam<KnownPath> {};

TEST_P(KnownPaths, ResolveToTheirRecordAccessAndType) {
    const KnownPath c = GetParam();
    const PathLookup lookup = lookUpPath(c.path);
    // A refused path ends the test here with its reason, before its target is read.
    ASSERT_TRUE(lookup.ok()) << lookup.error;
    EXPECT_EQ(lookup.target.record, c.record);
    EXPECT_EQ(lookup.target.access, c.access);
    // Checked in both directions: a node must not come back as a single value, nor a value as a
    // node. It also guards the dereferences below.
    ASSERT_EQ(lookup.target.leaf.has_value(), c.leaf.has_value());
    if (c.leaf) {
        EXPECT_EQ(lookup.target.leaf->kind, *c.leaf);
        EXPECT_EQ(lookup.target.leaf->type, c.type);
    }
}

constexpr auto PROFILE = TreeRecord::PROFILE;
constexpr auto OWNER = TreeAccess::OWNER;
constexpr auto PUBLIC = TreeAccess::PUBLIC;

// Rows with a leaf kind are single values, rows with std::nullopt are nodes that hold further
// keys. The path "users" resolves although its access is NOBODY, so a successful lookup alone does
// not mean that someone may read it. Characters 0 and 8 are both ends of the range, with 9 in the
// table of refused paths, and event id 0 is valid. Both score paths, the one directly below the
// user and the one below an event, have the leaf kind SCORE.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownPaths,
    ::testing::Values(
        KnownPath{"Coins", "users/u1/coins", PROFILE, OWNER, LeafKind::PROFILE_FIELD},
        KnownPath{"Gems", "users/u1/gems", PROFILE, OWNER, LeafKind::PROFILE_FIELD},
        KnownPath{"Username", "users/u1/username", PROFILE, OWNER, LeafKind::USERNAME,
                  ValueType::DISPLAY_NAME},
        KnownPath{"Score", "users/u1/score", PROFILE, OWNER, LeafKind::SCORE},
        KnownPath{"EventScore", "users/u1/EventScoreData/7/score", PROFILE, OWNER, LeafKind::SCORE},
        KnownPath{"ShieldCount", "users/u1/powerups/shield/count", PROFILE, OWNER,
                  LeafKind::PROFILE_FIELD},
        KnownPath{"PrecisionUpgrade", "users/u1/powerups/precision/upgradeLevel", PROFILE, OWNER,
                  LeafKind::PROFILE_FIELD},
        KnownPath{"Character0", "users/u1/characters/0", PROFILE, OWNER, LeafKind::PROFILE_FIELD,
                  ValueType::BOOLEAN},
        KnownPath{"Character8", "users/u1/characters/8", PROFILE, OWNER, LeafKind::PROFILE_FIELD,
                  ValueType::BOOLEAN},
        KnownPath{"OfferStart", "users/u1/specialOffer/startTime", PROFILE, OWNER,
                  LeafKind::PROFILE_FIELD, ValueType::TICKS},
        KnownPath{"OfferType", "users/u1/specialOffer/type", PROFILE, OWNER,
                  LeafKind::PROFILE_FIELD, ValueType::OFFER_TYPE},
        KnownPath{"ProfileNode", "users/u1", PROFILE, OWNER, std::nullopt},
        KnownPath{"PowerupsNode", "users/u1/powerups", PROFILE, OWNER, std::nullopt},
        KnownPath{"ShieldNode", "users/u1/powerups/shield", PROFILE, OWNER, std::nullopt},
        KnownPath{"CharactersNode", "users/u1/characters", PROFILE, OWNER, std::nullopt},
        KnownPath{"OfferNode", "users/u1/specialOffer", PROFILE, OWNER, std::nullopt},
        KnownPath{"EventScoresNode", "users/u1/EventScoreData", PROFILE, OWNER, std::nullopt},
        KnownPath{"OneEventNode", "users/u1/EventScoreData/0", PROFILE, OWNER, std::nullopt},
        KnownPath{"AllUsers", "users", TreeRecord::ALL_USERS, TreeAccess::NOBODY, std::nullopt},
        KnownPath{"EventNode", "EventData", TreeRecord::EVENT, PUBLIC, std::nullopt},
        KnownPath{"ClosingDate", "EventData/ClosingDate", TreeRecord::EVENT, PUBLIC,
                  LeafKind::EVENT_FIELD, ValueType::DATE_TEXT},
        KnownPath{"EventId", "EventData/id", TreeRecord::EVENT, PUBLIC, LeafKind::EVENT_FIELD},
        KnownPath{"InterstitialNode", "InterstitialAdBooleans", TreeRecord::SWITCHES, PUBLIC,
                  std::nullopt},
        KnownPath{"PlayButtonSwitch",
                  "InterstitialAdBooleans/InterstitialAd_PlayButton_EnvironmentSelectionScreen",
                  TreeRecord::SWITCHES, PUBLIC, LeafKind::SWITCH, ValueType::SWITCH},
        KnownPath{"NativeSwitch", "NativeAdBooleans/NativeAd_DailyRewardsScreen",
                  TreeRecord::SWITCHES, PUBLIC, LeafKind::SWITCH, ValueType::SWITCH}),
    [](const auto& item) { return std::string(item.param.name); });

struct RefusedPath {
    const char* name;
    // A std::string and not a char pointer, because one row holds a NUL byte in the middle.
    std::string path;
    // A piece of the error that tells this reason from the others; the wording around it may
    // change freely.
    const char* reasonPart;
};

void PrintTo(const RefusedPath& c, std::ostream* out) {
    *out << c.name;
}

class RefusedPaths : public ::testing::TestWithParam<RefusedPath> {};

TEST_P(RefusedPaths, AreRefusedWithTheirReason) {
    const RefusedPath c = GetParam();
    const PathLookup lookup = lookUpPath(c.path);
    // Must come first: a path that resolved has no reason to search.
    ASSERT_FALSE(lookup.ok());
    EXPECT_NE(lookup.error.find(c.reasonPart), std::string::npos) << lookup.error;
}

// The limits are tested one step past their end: a key of 65 characters, a path of 257, event id
// 2147483648. The 257 characters form a single key, which also breaks the limit of 64, so the
// path's length has to be reported first. NulByte passes its length, 8 + 1 + 6 = 15, since the
// text would otherwise end at the NUL. "%2F" is refused at the percent sign and not decoded to a
// slash. A slash at either end counts as an empty key, and "07" is refused although "7" is a valid
// event id.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPaths,
    ::testing::Values(
        RefusedPath{"Empty", "", "empty"},
        RefusedPath{"LeadingSlash", "/users/u1/coins", "empty key"},
        RefusedPath{"TrailingSlash", "users/u1/coins/", "empty key"},
        RefusedPath{"DoubledSlash", "users//coins", "empty key"},
        RefusedPath{"DotDot", "users/u1/../u2/coins", "\"..\""},
        RefusedPath{"Dot", "users/./coins", "\".\""},
        RefusedPath{"ControlCharacter", std::string("users/u1/co\x01ins"), "control character"},
        RefusedPath{"NulByte", std::string("users/u1\0/coins", 15), "control character"},
        RefusedPath{"Space", "users/u 1/coins", "character ' '"},
        RefusedPath{"NonAscii", "users/\xc3\xa9/coins", "byte 0xC3"},
        RefusedPath{"PercentSign", "users/u%2F1/coins", "character '%'"},
        RefusedPath{"OverlongKey", "users/" + std::string(65, 'a') + "/coins", "longer than 64"},
        RefusedPath{"OverlongPath", std::string(257, 'a'), "longer than 256"},
        RefusedPath{"UnknownRoot", "settings", "unknown path"},
        RefusedPath{"UnknownField", "users/u1/lives", "unknown path"},
        RefusedPath{"BelowALeaf", "users/u1/coins/extra", "unknown path"},
        RefusedPath{"CharacterNine", "users/u1/characters/9", "unknown path"},
        RefusedPath{"UnknownPowerup", "users/u1/powerups/speed/count", "unknown path"},
        RefusedPath{"PowerupUnknownValue", "users/u1/powerups/shield/level", "unknown path"},
        RefusedPath{"EventIdLeadingZero", "users/u1/EventScoreData/07/score", "event id"},
        RefusedPath{"EventIdNegative", "users/u1/EventScoreData/-1/score", "event id"},
        RefusedPath{"EventIdTooBig", "users/u1/EventScoreData/2147483648", "event id"},
        RefusedPath{"EventUnknownValue", "users/u1/EventScoreData/7/best", "unknown path"},
        RefusedPath{"EventDataUnknown", "EventData/name", "unknown path"},
        // The play button's switch has the environment selection screen's key only.
        RefusedPath{"SwitchNamedAfterMainMenu",
                    "InterstitialAdBooleans/InterstitialAd_PlayButton_MainMenuScreen",
                    "unknown switch"},
        RefusedPath{"SwitchInTheOtherNode",
                    "NativeAdBooleans/InterstitialAd_AutoAtEnd_SplashScreen", "unknown switch"}),
    [](const auto& item) { return std::string(item.param.name); });

TEST(PathTable, EverySwitchAndProfileFieldResolvesToItself) {
    // Runs over the table itself, so a switch added there is covered without a new row here.
    for (const SwitchKey& key : kSwitchKeys) {
        const PathLookup lookup = lookUpPath(std::string(key.node) + "/" + std::string(key.key));
        ASSERT_TRUE(lookup.ok()) << key.key;
        // The target must name the node the key was listed under, because a switch is only known
        // below its own node.
        EXPECT_EQ(lookup.target.switchNode, key.node);
    }
    // Counts by index because the leaf refers to its field by position in kProfileFields, and that
    // position is compared below.
    for (std::size_t i = 0; i < kProfileFields.size(); ++i) {
        const PathLookup lookup = lookUpPath("users/u1/" + std::string(kProfileFields[i].path));
        ASSERT_TRUE(lookup.ok()) << kProfileFields[i].path;
        // Each profile field has to be a single value; without a leaf the next line would
        // dereference nothing.
        ASSERT_TRUE(lookup.target.leaf);
        EXPECT_EQ(lookup.target.leaf->field, i);
    }
}

TEST(PathTable, AProfilePathCarriesItsOwnerAndTheKeysBelowIt) {
    const PathLookup lookup = lookUpPath("users/abc123/EventScoreData/42/score");
    ASSERT_TRUE(lookup.ok());
    EXPECT_EQ(lookup.target.uid, "abc123");
    // Neither "users" nor the uid is repeated here: the list starts with the first key after them.
    EXPECT_EQ(lookup.target.below, (std::vector<std::string>{"EventScoreData", "42", "score"}));
    // The event id in the path, the text "42", becomes the number of the board.
    EXPECT_EQ(lookup.target.leaf->board, Board{42});
}

}  // namespace
}  // namespace leap::cloud
