/*
 * Checks how parseScript turns script text into a list of commands or an error. Good scripts are
 * read whole and single fields of the resulting commands are compared, while bad lines run as a
 * parameterised suite that looks for the line number and a piece of the message. A failed parse is
 * told by ok() being false, with the reason in error, so ok() is asserted before the commands are
 * indexed.
 */
#include <gtest/gtest.h>

#include "app/script.hpp"

namespace leap {
namespace {

TEST(Script, ReadsEveryCommandWithItsOperands) {
    const ParsedScript script = parseScript(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "frames 3\n"
        "tap 540 960\n"
        "swipe 900 960 100 960\n"
        "press Canvas/MainMenu/PlayButton\n"
        "key escape\n"
        "expect Canvas/MainMenu active\n"
        "expect-text Canvas/HUD/Coins \"Coins: 7\"\n"
        "expect-pref Coins 5\n"
        "clock +7d\n"
        "restart\n"
        "screenshot menu.png\r\n");
    ASSERT_TRUE(script.ok()) << script.error;
    // Fourteen lines give twelve commands, since the comment and the blank line produce none. The
    // indices below count commands, not lines.
    ASSERT_EQ(script.commands.size(), 12u);
    using Kind = ScriptCommand::Kind;
    EXPECT_EQ(script.commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(script.commands[0].number, 1.5);
    EXPECT_EQ(script.commands[3].to, (Vec2{100, 960}));
    EXPECT_EQ(script.commands[4].path, "Canvas/MainMenu/PlayButton");
    EXPECT_EQ(script.commands[7].value, "Coins: 7");
    EXPECT_EQ(script.commands[9].seconds, 7 * 86400);
    EXPECT_EQ(script.commands[9].lineNumber, 12);
    // The carriage return before the newline must not end up in the path.
    EXPECT_EQ(script.commands[11].path, "menu.png");
}

TEST(Script, LargestValuesAreRead) {
    const ParsedScript script = parseScript(
        "frames 2147483647\n"
        "wait 35000000\n"
        "clock +3650000d\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_DOUBLE_EQ(script.commands[0].number, 2147483647.0);
    // That is 315360000000 seconds, too many for 32 bits, so the LL suffix keeps the
    // multiplication in 64 bits.
    EXPECT_EQ(script.commands[2].seconds, 3'650'000LL * 86'400);
}

TEST(Script, QuotedWordsKeepBlanks) {
    const ParsedScript script = parseScript("expect-pref \"Game Music\" \"true\"\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(script.commands[0].path, "Game Music");
}

struct BadLine {
    std::string name;
    std::string text;
    std::string message;
};

// GoogleTest calls this to print a case, and PrintToStringParamName makes the test name from the
// same text. Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.name;
}

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, NamesTheLineAndTheProblem) {
    const ParsedScript script = parseScript("frames 1\n" + GetParam().text + "\n");
    ASSERT_FALSE(script.ok());
    EXPECT_NE(script.error.find("line 2"), std::string::npos) << script.error;
    EXPECT_NE(script.error.find(GetParam().message), std::string::npos) << script.error;
}

// Several cases are well-formed numbers outside the range a command takes. 3e9 exceeds the largest
// frame count of 2147483647, inf and nan are refused as waits, and 1e300 is far beyond a float's
// maximum of about 3.4e38. 200000000000000 days are about 1.7e19 seconds, which already overflows
// a signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Script, BadScriptLine,
    ::testing::Values(
        BadLine{"UnknownCommand", "jump now", "unknown command 'jump'"},
        BadLine{"WaitNotANumber", "wait soon", "wait takes"},
        BadLine{"FractionalFrames", "frames 2.5", "frames takes"},
        BadLine{"TapWithOneCoordinate", "tap 10", "tap takes"},
        BadLine{"UnknownExpectation", "expect A visible", "expect takes"},
        BadLine{"UnclosedQuote", "expect-text A \"open", "unclosed quote"},
        BadLine{"ClockWithoutSign", "clock 7d", "clock takes"},
        BadLine{"UnknownSwitch", "switch canPlayAd_Anywhere on", "switch takes"},
        BadLine{"SwitchNeitherOnNorOff", "switch canPlayNativeAd_ShopScreen yes", "switch takes"},
        BadLine{"ClockInWeeks", "clock +7w", "clock takes"},
        BadLine{"UnknownKey", "key space", "key takes"},
        BadLine{"SetPrefWithoutValue", "set-pref Coins", "set-pref takes"},
        BadLine{"FramesBeyondACount", "frames 3e9", "frames takes"},
        BadLine{"FramesFarBeyondACount", "frames 1e30", "frames takes"},
        BadLine{"EndlessWait", "wait inf", "wait takes"},
        BadLine{"WaitWithoutANumber", "wait nan", "wait takes"},
        BadLine{"ClockDaysPastTheTickRange", "clock +200000000000000d", "clock takes"},
        BadLine{"ClockSecondsPastTheTickRange", "clock +1000000000000s", "clock takes"},
        BadLine{"TapBeyondSinglePrecision", "tap 1e300 10", "tap takes"}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace leap
