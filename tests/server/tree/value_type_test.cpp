/*
 * Checks which JSON values typeProblem accepts for a value type and which it answers with a
 * problem. Each row of the table becomes a test of its own that compares only whether a problem
 * came back, so the wording of a problem can change without breaking it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

#include "cloud/tree/value_type.hpp"

namespace leap::cloud {
namespace {

struct TypedValue {
    // Used as the test's name, so it must be unique in the table and free of spaces and
    // punctuation.
    const char* name;
    ValueType type;
    nlohmann::json value;
    bool fits;
};

// Without this a failing row would be printed as the raw bytes of the struct.
void PrintTo(const TypedValue& c, std::ostream* out) {
    *out << c.name;
}

class TypedValues : public ::testing::TestWithParam<TypedValue> {};

TEST_P(TypedValues, FitTheirTypeOrSayWhyNot) {
    const TypedValue c = GetParam();
    const auto problem = typeProblem(c.type, c.value);
    // No problem means that the value fits. On a mismatch the message shows the unexpected
    // problem, or "fits" when a bad value was let through.
    EXPECT_EQ(!problem.has_value(), c.fits) << problem.value_or("fits");
}

using J = nlohmann::json;
// The range is that of a signed 32-bit number: 2147483647 fits and 2147483648 does not.
// 18446744073709551615 would turn into -1 if it were read as signed, so it has to be refused
// before any narrowing. 300.0 is refused although it is whole, because JSON holds it as a float.
constexpr auto INTEGER = ValueType::INTEGER;
constexpr auto BOOLEAN = ValueType::BOOLEAN;
// Length counts characters and not bytes: an accented letter and 23 plain ones take 25 bytes but
// are 24 characters and fit, while 25 plain letters do not. Invisible characters and malformed
// UTF-8 are refused, including a slash written in two bytes and a sequence cut off after two of
// its three.
constexpr auto NAME = ValueType::DISPLAY_NAME;

// An empty text is valid for TICKS and OFFER_TYPE but not for a name. Ticks are digits held as
// text, so the same kind of number given as a JSON number is refused. Dates are month, day, year
// and must exist in the calendar: February 29 passes in 2028 and fails in 2027, and hour 24 is out
// of range. SWITCH is the lenient type, taking 1, 2, the text "1" and true, but no fraction and no
// object.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedValues,
    ::testing::Values(
        TypedValue{"IntegerLargest", INTEGER, J(2147483647), true},
        TypedValue{"IntegerSmallest", INTEGER, J(-2147483648LL), true},
        TypedValue{"IntegerAboveRange", INTEGER, J(2147483648LL), false},
        TypedValue{"IntegerBelowRange", INTEGER, J(-2147483649LL), false},
        TypedValue{"IntegerHuge", INTEGER, J(18446744073709551615ULL), false},
        TypedValue{"IntegerAsFloat", INTEGER, J(300.0), false},
        TypedValue{"IntegerAsText", INTEGER, J("300"), false},
        TypedValue{"IntegerAsBoolean", INTEGER, J(true), false},
        TypedValue{"IntegerNull", INTEGER, J(nullptr), false},
        TypedValue{"BooleanTrue", BOOLEAN, J(false), true},
        TypedValue{"BooleanAsOne", BOOLEAN, J(1), false},
        TypedValue{"BooleanAsText", BOOLEAN, J("True"), false},
        TypedValue{"NameDefault", NAME, J("Player-4821"), true},
        TypedValue{"NameAccented24", NAME, J("\xc3\xa9" + std::string(23, 'e')), true},
        TypedValue{"NameTooLong", NAME, J(std::string(25, 'e')), false},
        TypedValue{"NameEmpty", NAME, J(""), false},
        TypedValue{"NameLeadingSpace", NAME, J(" Neo"), false},
        TypedValue{"NameControl", NAME, J("Ne\no"), false},
        TypedValue{"NameDirectionOverride", NAME, J("Neo\xe2\x80\xae"), false},
        TypedValue{"NameZeroWidth", NAME, J("N\xe2\x80\x8bo"), false},
        TypedValue{"NameBadUtf8", NAME, J(std::string("N\xff")), false},
        TypedValue{"NameOverlongSlash", NAME, J(std::string("N\xc0\xaf")), false},
        TypedValue{"NameTruncated", NAME, J(std::string("N\xe2\x80")), false},
        TypedValue{"TicksEmpty", ValueType::TICKS, J(""), true},
        TypedValue{"TicksDigits", ValueType::TICKS, J("638712345678901234"), true},
        TypedValue{"TicksLetters", ValueType::TICKS, J("63871234a"), false},
        TypedValue{"TicksTooLong", ValueType::TICKS, J(std::string(21, '1')), false},
        TypedValue{"TicksAsNumber", ValueType::TICKS, J(638712345), false},
        TypedValue{"OfferWeekly", ValueType::OFFER_TYPE, J("Weekly"), true},
        TypedValue{"OfferNone", ValueType::OFFER_TYPE, J(""), true},
        TypedValue{"OfferLowerCase", ValueType::OFFER_TYPE, J("weekly"), false},
        TypedValue{"DateValid", ValueType::DATE_TEXT, J("06/30/2027 18:00:00"), true},
        TypedValue{"DateLeapDay", ValueType::DATE_TEXT, J("02/29/2028 00:00:00"), true},
        TypedValue{"DateNoLeapDay", ValueType::DATE_TEXT, J("02/29/2027 00:00:00"), false},
        TypedValue{"DateMonth13", ValueType::DATE_TEXT, J("13/01/2027 00:00:00"), false},
        TypedValue{"DateHour24", ValueType::DATE_TEXT, J("01/01/2027 24:00:00"), false},
        TypedValue{"DateIso", ValueType::DATE_TEXT, J("2027-06-30T18:00:00"), false},
        TypedValue{"SwitchOne", ValueType::SWITCH, J(1), true},
        TypedValue{"SwitchTwo", ValueType::SWITCH, J(2), true},
        TypedValue{"SwitchText", ValueType::SWITCH, J("1"), true},
        TypedValue{"SwitchBoolean", ValueType::SWITCH, J(true), true},
        TypedValue{"SwitchFloat", ValueType::SWITCH, J(1.5), false},
        TypedValue{"SwitchObject", ValueType::SWITCH, J::object(), false}),
    [](const auto& item) { return std::string(item.param.name); });

}  // namespace
}  // namespace leap::cloud
