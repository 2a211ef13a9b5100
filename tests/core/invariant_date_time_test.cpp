/*
 * Checks which date texts parseInvariantDateTime accepts and which ticks it gives for them. A
 * table pairs each text with the expected local time, or with no value when the text must be
 * refused. A separate test covers texts that carry a zone, which are converted to the machine's
 * local time, so its expectation is computed through the C library instead of being written down.
 */
#include "core/invariant_date_time.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "platform/services/clock.hpp"

namespace leap {
namespace {

struct DateCase {
    const char* name;
    const char* text;
    /// Local date-time it reads as; none when it is no date.
    std::optional<std::uint64_t> ticks;
};

// The quoted text helps in failure messages but cannot be part of a test name, so the suite below
// builds its names from the name field alone.
void PrintTo(const DateCase& c, std::ostream* out) {
    *out << c.name << " \"" << c.text << "\"";
}

class InvariantDateTime : public ::testing::TestWithParam<DateCase> {};

TEST_P(InvariantDateTime, ReadsWhatTheInvariantCultureReads) {
    EXPECT_EQ(parseInvariantDateTime(GetParam().text), GetParam().ticks);
}

// The one moment that several spellings below must all give, 18:00 on 30 June 2027.
const std::uint64_t kClosing = Clock::ticksFromDate(2027, 6, 30, 18, 0, 0);

// The month comes first, so 30/06/2027 is refused for having month 30. On the twelve-hour clock 6
// PM is hour 18 and 12 AM is hour 0, while 13 PM is refused. A fraction of a second is accepted
// but dropped: .1234567 gives the same ticks as the whole second. Blanks around the text are
// skipped, other trailing characters are not.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvariantDateTime,
    ::testing::Values(DateCase{"TheServiceForm", "06/30/2027 18:00:00", kClosing},
                      DateCase{"ShortMonthAndDay", "6/30/2027 18:00:00", kClosing},
                      DateCase{"TwelveHourClock", "6/30/2027 6:00:00 PM", kClosing},
                      DateCase{"Midnight", "12/31/2099 12:00:00 AM",
                               Clock::ticksFromDate(2099, 12, 31)},
                      DateCase{"DateOnly", "2/29/2028", Clock::ticksFromDate(2028, 2, 29)},
                      DateCase{"WithoutSeconds", "06/30/2027 18:00", kClosing},
                      DateCase{"IsoLocal", "2027-06-30T18:00:00", kClosing},
                      DateCase{"IsoWithFraction", "2027-06-30T18:00:00.1234567", kClosing},
                      DateCase{"Blanks", "  06/30/2027 18:00:00 ", kClosing},
                      DateCase{"DayMonthOrder", "30/06/2027 18:00:00", std::nullopt},
                      DateCase{"NoLeapDay", "2/29/2027", std::nullopt},
                      DateCase{"Hour24", "06/30/2027 24:00:00", std::nullopt},
                      DateCase{"ThirteenPm", "06/30/2027 13:00:00 PM", std::nullopt},
                      DateCase{"Words", "next Tuesday", std::nullopt},
                      DateCase{"Empty", "", std::nullopt},
                      DateCase{"TrailingJunk", "06/30/2027 18:00:00x", std::nullopt},
                      DateCase{"TwoDigitYear", "06/30/27 18:00:00", std::nullopt}),
    [](const ::testing::TestParamInfo<DateCase>& date) { return std::string(date.param.name); });

TEST(InvariantDateTimeZones, AZoneInTheTextIsMovedIntoLocalTime) {
    const std::optional<std::uint64_t> utc = parseInvariantDateTime("2027-06-30T18:00:00Z");
    const std::optional<std::uint64_t> east = parseInvariantDateTime("2027-06-30T20:00:00+02:00");
    ASSERT_TRUE(utc && east);
    // 20:00 at two hours ahead of UTC is 18:00 UTC, the same moment as the first text.
    EXPECT_EQ(*utc, *east);
    std::time_t unix = 1814378400;  // 2027-06-30T18:00:00Z
    std::tm local{};
    // Uses the zone of the machine running the test, so the check holds in any zone.
    localtime_r(&unix, &local);
    // tm counts years from 1900 and months from 0, so 127 and 5 stand for 2027 and June.
    EXPECT_EQ(*utc, Clock::ticksFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                         local.tm_hour, local.tm_min, local.tm_sec));
}

}  // namespace
}  // namespace leap
