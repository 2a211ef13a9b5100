/*
 * Runs a table of player names through the display name check, one test instance per row. A row
 * pairs the bytes sent with the form to be stored, or with nothing for a refusal, and the single
 * test body branches on that. The rows cover normalisation, the length limit, invisible and
 * control characters, names with nothing visible in them, and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cloud/tree/display_name.hpp"

namespace leap::cloud {
namespace {

/// A name a player might send and what the service must make of it: the stored NFC form,
/// or nothing when it is refused.
struct NameCase {
    // Also the suffix of the instance's test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* label;
    std::string sent;
    // Given even when it equals the sent text; nullopt is what marks a refusal.
    std::optional<std::string> stored;
};

// GoogleTest finds this by argument type and prints the label instead of the sent bytes, some of
// which are not valid UTF-8.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.label;
}

std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// Three bytes and two code points, which NFC turns into the single two-byte code point below. That
// difference lets the length rows tell what the limit counts.
const std::string kAcuteE = "e\xcc\x81";  // e + U+0301 COMBINING ACUTE ACCENT
const std::string kComposedE = "\xc3\xa9";

class DisplayNames : public ::testing::TestWithParam<NameCase> {};

// Both entry points must agree on each row: displayNameProblem reports something exactly when
// checkDisplayName refuses. A refused name must also come back empty, so no part of it can be
// stored by mistake.
TEST_P(DisplayNames, AreJudgedByTheirUnicodePropertiesAndStoredInNfc) {
    const NameCase& c = GetParam();
    const DisplayNameCheck check = checkDisplayName(c.sent);
    if (c.stored) {
        EXPECT_TRUE(check.ok()) << check.problem;
        EXPECT_EQ(check.name, *c.stored);
        EXPECT_FALSE(displayNameProblem(c.sent));
    } else {
        EXPECT_FALSE(check.ok());
        EXPECT_TRUE(check.name.empty());
        EXPECT_TRUE(displayNameProblem(c.sent));
    }
}

// The limit is 24 code points, counted after composing: 24 accented letters arrive as 48 code
// points in 72 bytes and pass as 24, while 25 are refused. Literals such as the frog's are split
// because a hex escape takes in every hex digit after it, so an F or B following directly would
// become part of the escape. The malformed rows are a byte UTF-8 never uses, a slash spelled in
// two bytes, the surrogate U+D800, and a three-byte sequence missing its last byte.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayNames,
    ::testing::Values(NameCase{"Plain", "Player-4821", "Player-4821"},
                      NameCase{"InnerSpace", "Sky Hopper", "Sky Hopper"},
                      NameCase{"Kana", "\xe3\x81\x99\xe3\x81\x9a\xe3\x81\x8d",
                               "\xe3\x81\x99\xe3\x81\x9a\xe3\x81\x8d"},
                      NameCase{"Emoji",
                               "\xf0\x9f\x90\xb8"
                               "Frog",
                               "\xf0\x9f\x90\xb8"
                               "Frog"},
                      NameCase{"DecomposedBecomesComposed", "Ren" + kAcuteE, "Ren" + kComposedE},
                      NameCase{"AngstromSignBecomesLetter", "\xe2\x84\xab", "\xc3\x85"},
                      NameCase{"TwentyFourAfterComposing", repeat(kAcuteE, 24),
                               repeat(kComposedE, 24)},
                      NameCase{"TwentyFiveAfterComposing", repeat(kAcuteE, 25), std::nullopt},
                      NameCase{"TwentyFourPlain", std::string(24, 'e'), std::string(24, 'e')},
                      NameCase{"TwentyFivePlain", std::string(25, 'e'), std::nullopt},
                      NameCase{"Empty", "", std::nullopt},
                      NameCase{"HangulFillersOnly", repeat("\xe3\x85\xa4", 3), std::nullopt},
                      NameCase{"HangulFillerInside",
                               "A\xe3\x85\xa4"
                               "B",
                               std::nullopt},
                      NameCase{"HalfwidthHangulFiller", "\xef\xbe\xa0", std::nullopt},
                      NameCase{"ArabicLetterMark", "Neo\xd8\x9c", std::nullopt},
                      NameCase{"RightToLeftOverride", "Neo\xe2\x80\xae", std::nullopt},
                      NameCase{"LeftToRightIsolate", "\xe2\x81\xa6Neo", std::nullopt},
                      NameCase{"ZeroWidthSpace", "N\xe2\x80\x8bo", std::nullopt},
                      NameCase{"ZeroWidthJoiner", "N\xe2\x80\x8do", std::nullopt},
                      NameCase{"SoftHyphen", "Ne\xc2\xado", std::nullopt},
                      NameCase{"ByteOrderMark", "\xef\xbb\xbfNeo", std::nullopt},
                      NameCase{"CombiningGraphemeJoiner", "Ne\xcd\x8fo", std::nullopt},
                      NameCase{"MongolianVowelSeparator", "Ne\xe1\xa0\x8eo", std::nullopt},
                      NameCase{"TagLetter", "Neo\xf3\xa0\x81\x81", std::nullopt},
                      NameCase{"Newline", "Ne\no", std::nullopt},
                      NameCase{"Delete", "Ne\x7fo", std::nullopt},
                      NameCase{"LineSeparator", "Ne\xe2\x80\xa8o", std::nullopt},
                      NameCase{"LeadingSpace", " Neo", std::nullopt},
                      NameCase{"TrailingIdeographicSpace", "Neo\xe3\x80\x80", std::nullopt},
                      NameCase{"IdeographicSpaceOnly", "\xe3\x80\x80", std::nullopt},
                      NameCase{"CombiningMarkOnly", "\xcc\x81\xcc\x81", std::nullopt},
                      NameCase{"BlankBraille", "\xe2\xa0\x80\xe2\xa0\x80", std::nullopt},
                      NameCase{"BadUtf8", std::string("N\xff"), std::nullopt},
                      NameCase{"OverlongSlash", std::string("N\xc0\xaf"), std::nullopt},
                      NameCase{"EncodedSurrogate", std::string("N\xed\xa0\x80"), std::nullopt},
                      NameCase{"Truncated", std::string("N\xe2\x80"), std::nullopt},
                      NameCase{"HugeInput", std::string(100000, 'e'), std::nullopt}),
    [](const auto& item) { return std::string(item.param.label); });

}  // namespace
}  // namespace leap::cloud
