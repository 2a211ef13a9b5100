/*
 * Checks how the game's content JSON is read: the shipped content.json, the same text built into
 * the program, a text that sets a single field, a table of refused texts and a missing file. Both
 * loadGameContent and parseGameContent hand back a LoadedContent, where an empty error means
 * success. On failure the tests expect a message and content that still holds the built-in values.
 * The tests of the shipped file find it through assetsDirectory(), so they depend on the assets
 * being in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/app/asset_paths.hpp"
#include "scenes/built_in_content_text.hpp"
#include "scenes/content.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

TEST(Content, TheShippedFileIsValidAndKeepsTheLessonLevelsShort) {
    const LoadedContent loaded = loadGameContent(assetsDirectory() / "content.json");
    ASSERT_EQ(loaded.error, "");
    const GameContent& content = loaded.content;
    // The list is indexed by level number, so 31 entries cover indexes 0 to 30. This has to be an
    // ASSERT: the checks below read entries 1 and 2 directly, and a shorter list would be read
    // past its end.
    ASSERT_GE(content.numberOfPlatformsAccToLevelNum.size(), 31u);
    // The lesson levels are jumped at full power only; their rows are kept short enough
    // for that to land on every platform.
    EXPECT_EQ(content.numberOfPlatformsAccToLevelNum[1], 3);
    EXPECT_EQ(content.numberOfPlatformsAccToLevelNum[2], 3);
    EXPECT_EQ(content.powerBar.sliderMinValue, -100.0f);
    EXPECT_EQ(content.powerBar.sliderMaxValue, 100.0f);
}

TEST(Content, TheBuiltInContentIsTheShippedFile) {
    // Binary mode keeps line endings untranslated, so the comparison is byte for byte. A file that
    // fails to open leaves the stream's text empty and shows up as a mismatch.
    std::ifstream in(assetsDirectory() / "content.json", std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(builtInContentText(), shipped.str());
}

TEST(Content, FieldsLeftOutKeepTheirBuiltInValues) {
    const LoadedContent loaded = parseGameContent(R"({"physics": {"gravity": -20}})");
    ASSERT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.content.physics.gravity, -20.0f);
    // Compared with builtInContent() rather than with literals, so retuning the shipped numbers
    // does not break this test.
    EXPECT_EQ(loaded.content.numberOfPlatformsAccToLevelNum,
              builtInContent().numberOfPlatformsAccToLevelNum);
    EXPECT_EQ(loaded.content.addresses.storePage, builtInContent().addresses.storePage);
}

// One refused text with the exact error it must give. The name also becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct BadContent {
    const char* name;
    const char* text;
    const char* error;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName builds the test names from
// it. Without it the struct would be printed as raw bytes, which is no valid test name.
void PrintTo(const BadContent& c, std::ostream* out) {
    *out << c.name;
}

class BadContentText : public ::testing::TestWithParam<BadContent> {};

TEST_P(BadContentText, IsRefusedWholeWithAMessageNamingTheField) {
    const LoadedContent loaded = parseGameContent(GetParam().text);
    // The whole message is compared, so rewording an error means changing its row too.
    EXPECT_EQ(loaded.error, GetParam().error);
    // Nothing of a refused text is applied, not even its valid fields.
    EXPECT_EQ(loaded.content.physics.gravity, builtInContent().physics.gravity);
    // Two rows set camera.size to 8 next to a faulty field. A parser that applied fields as it
    // read them would leave 8 here, which this check notices as long as the built-in size is not
    // 8.
    EXPECT_EQ(loaded.content.camera.size, builtInContent().camera.size);
}

// Each row is built to break one rule. List positions in the messages count from zero: in [0, 3,
// -1] the bad entry is reported as [2], and in [0, 3.5] as [1]. Both entries of TwoMissions state
// their targets, so the length of the list is what gets refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentText,
    ::testing::Values(
        BadContent{"NotJson", "{\"physics\": {\"gravity\": -20}",
                   "content: the file is not valid JSON"},
        BadContent{"NotAnObject", "[1, 2]", "content: the file must be an object"},
        BadContent{"GravityOutOfRange", R"({"camera": {"size": 8}, "physics": {"gravity": 9.8}})",
                   "content: physics.gravity must be from -200 to -0.5"},
        BadContent{"GravityNotANumber", R"({"physics": {"gravity": "down"}})",
                   "content: physics.gravity must be a number"},
        BadContent{"NegativePlatformCount", R"({"numberOfPlatformsAccToLevelNum": [0, 3, -1]})",
                   "content: numberOfPlatformsAccToLevelNum[2] must be a whole number from 0 to "
                   "50"},
        BadContent{"FractionalPlatformCount", R"({"numberOfPlatformsAccToLevelNum": [0, 3.5]})",
                   "content: numberOfPlatformsAccToLevelNum[1] must be a whole number from 0 to "
                   "50"},
        BadContent{"EmptyPlatformCounts", R"({"numberOfPlatformsAccToLevelNum": []})",
                   "content: numberOfPlatformsAccToLevelNum must be a list of 1 to 1000 whole "
                   "numbers"},
        BadContent{"UnknownNestedField", R"({"camera": {"size": 8, "zoom": 2}})",
                   "content: unknown field camera.zoom"},
        BadContent{"UnknownTopLevelField", R"({"gravity": -9.8})",
                   "content: unknown field gravity"},
        BadContent{"SliderSpeedZero", R"({"powerBar": {"sliderSpeed": 0}})",
                   "content: powerBar.sliderSpeed must be from 0.1 to 50"},
        BadContent{"PositionNotAPair", R"({"player": {"position": [1]}})",
                   "content: player.position must be a pair of numbers [x, y]"},
        BadContent{"PrivacyPolicyNotHttp",
                   R"({"addresses": {"privacyPolicy": "file:///etc/passwd"}})",
                   "content: addresses.privacyPolicy must be an http or https address"},
        BadContent{"StorePageWithSpace", R"({"addresses": {"storePage": "https://a.example/x y"}})",
                   "content: addresses.storePage must not contain spaces"},
        BadContent{"LayoutNotAnObject", R"({"layout": 4})", "content: layout must be an object"},
        BadContent{"MissionWithoutItsTarget",
                   R"({"missions": [{"description": "Make some jumps", "target": 5, "type": )"
                   R"("JUMPSMADE", "reward": "GEM", "amount": 1}]})",
                   "content: missions[0] description must state the target"},
        BadContent{"TwoMissions",
                   R"({"missions": [{"description": "Make 5 jumps", "target": 5, "type": )"
                   R"("JUMPSMADE", "reward": "GEM", "amount": 1}, {"description": "Lose 1 life", )"
                   R"("target": 1, "type": "DIED", "reward": "COINS", "amount": 9}]})",
                   "content: missions must list at least 3 missions"},
        BadContent{"DailyRewardPeriodZero", R"({"periods": {"dailyRewardsMs": 0}})",
                   "content: periods.dailyRewardsMs must be a whole number from 1000 to "
                   "31622400000"}),
    ::testing::PrintToStringParamName());

TEST(Content, AMissingFileIsAnErrorWithTheBuiltInContent) {
    const test::TempDir dir;
    const LoadedContent loaded = loadGameContent(dir.path() / "content.json");
    // Only the start of the message is pinned; the streamed text shows the rest when the check
    // fails.
    EXPECT_NE(loaded.error.find("content: cannot read "), std::string::npos) << loaded.error;
    EXPECT_EQ(loaded.content.physics.gravity, builtInContent().physics.gravity);
}

}  // namespace
}  // namespace leap
