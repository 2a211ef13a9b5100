/*
 * Validates fixed-width closing dates and turns them into epoch seconds by pure integer
 * arithmetic, without the system's time zone or calendar functions. The conversion validates
 * first, which is why it can read the digits again without checking them.
 */
#include "cloud/tree/closing_date.hpp"

namespace leap::cloud {

namespace {

/// The number written by `count` digits at `text[at]`, or -1 when one is not a digit.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The month must already be 1 to 12, since it indexes the table. The year 2000 is a leap year,
// 1900 is not.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool isClosingDate(std::string_view text) {
    // MM/DD/YYYY HH:MM:SS
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return false;
    }
    const int month = digits(text, 0, 2);
    const int day = digits(text, 3, 2);
    const int year = digits(text, 6, 4);
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);
    // Catches the -1 of a non-digit in each field, and must come before daysInMonth, which relies
    // on a valid month.
    if (month < 1 || month > 12 || year < 1 || day < 1 || hour < 0 || minute < 0 || second < 0) {
        return false;
    }
    return day <= daysInMonth(year, month) && hour <= 23 && minute <= 59 && second <= 59;
}

std::optional<std::int64_t> closingDateSeconds(std::string_view text) {
    if (!isClosingDate(text)) {
        return std::nullopt;
    }
    const std::int64_t month = digits(text, 0, 2);
    const std::int64_t day = digits(text, 3, 2);
    const std::int64_t year = digits(text, 6, 4);
    // Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
    const std::int64_t shifted = month <= 2 ? year - 1 : year;
    // Plain division is enough because a valid year is at least 1, so the shifted year is never
    // negative.
    const std::int64_t era = shifted / 400;
    const std::int64_t yearOfEra = shifted - era * 400;
    // Counts from 1 March, which puts the leap day last: 1 March gives 0 and 29 February gives 337
    // + 29 - 1 = 365.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year era has 146097 days. For 01/01/1970 the era is 4 and dayOfEra 135080, so 584388 +
    // 135080 - 719468 = 0.
    const std::int64_t days = era * 146097 + dayOfEra - 719468;
    const std::int64_t hours = digits(text, 11, 2);
    const std::int64_t minutes = digits(text, 14, 2);
    return days * 86400 + hours * 3600 + minutes * 60 + digits(text, 17, 2);
}

}  // namespace leap::cloud
