/*
 * Parses a date text in two passes: `Reader` takes it apart by shape, then the numbers are checked
 * against the calendar. `parseInvariantDateTime` trims spaces, picks the ISO or the month/day/year
 * form, and accepts the result only if the whole text was used up and `isReal` agrees.
 * `localTicks` comes last because it needs a real date, and it shifts the time only when the text
 * named a zone.
 */
#include "core/invariant_date_time.hpp"

#include <cctype>
#include <ctime>

#include "platform/services/clock.hpp"

namespace leap {

namespace {

/// Reads the text from left to right; every read either takes what it asks for or fails.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    [[nodiscard]] bool done() const { return at_ >= text_.size(); }
    bool take(char c) {
        if (!done() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    /// `lowest` to `highest` digits as one number; nothing when fewer are there.
    std::optional<int> digits(std::size_t lowest, std::size_t highest) {
        // A failed read may already have moved past some digits; the callers give up then, so
        // nothing is rewound. `highest` also keeps the number small enough for an int.
        std::size_t count = 0;
        int value = 0;
        while (count < highest && !done() &&
               std::isdigit(static_cast<unsigned char>(text_[at_])) != 0) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
            ++count;
        }
        if (count < lowest) {
            return std::nullopt;
        }
        return value;
    }
    /// Skips blanks; true when there was at least one.
    bool blanks() {
        const std::size_t from = at_;
        while (!done() && text_[at_] == ' ') {
            ++at_;
        }
        return at_ > from;
    }
    /// Takes `word` in any letter case.
    bool word(std::string_view word) {
        // Failure leaves the position alone, so a caller can try "PM" and then "AM". `word` must
        // be given in capitals, since only the text's letters are raised.
        if (text_.size() - at_ < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text_[at_ + i])) != word[i]) {
                return false;
            }
        }
        at_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// Seconds east of UTC when the text names its zone.
    std::optional<int> utcOffsetSeconds;
};

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isReal(const DateTime& d) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before it indexes the table. The clock needs no lower limits, as
    // reading digits cannot give a negative number.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) {
        return false;
    }
    // February 2028 has 28 + 1 days, February 2100 only 28.
    const int days = kDays[d.month - 1] + (d.month == 2 && isLeapYear(d.year) ? 1 : 0);
    return d.day <= days && d.hour <= 23 && d.minute <= 59 && d.second <= 59;
}

/// "H:MM[:SS] [AM|PM]"; nothing at all leaves midnight.
bool readClock(Reader& in, DateTime& d, bool twelveHourAllowed) {
    const auto hour = in.digits(1, 2);
    if (!hour || !in.take(':')) {
        return false;
    }
    const auto minute = in.digits(2, 2);
    if (!minute) {
        return false;
    }
    d.hour = *hour;
    d.minute = *minute;
    if (in.take(':')) {
        const auto second = in.digits(2, 2);
        if (!second) {
            return false;
        }
        d.second = *second;
    }
    // Without AM or PM the hour is kept as a 24-hour one; with it, 1 to 12 is required, so "18:00
    // PM" is refused.
    if (twelveHourAllowed && in.blanks() && !in.done()) {
        const bool pm = in.word("PM");
        if (!pm && !in.word("AM")) {
            return false;
        }
        if (d.hour < 1 || d.hour > 12) {
            return false;
        }
        // 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 0 + 12 = 12 and 6 PM gives 18.
        d.hour = d.hour % 12 + (pm ? 12 : 0);
    }
    return true;
}

std::optional<DateTime> readMonthDayYear(Reader& in) {
    DateTime d;
    // Once a part is missing, the later ones stay empty without reading on, so testing the year
    // covers all three.
    const auto month = in.digits(1, 2);
    const auto day = month && in.take('/') ? in.digits(1, 2) : std::nullopt;
    const auto year = day && in.take('/') ? in.digits(4, 4) : std::nullopt;
    if (!year) {
        return std::nullopt;
    }
    d.month = *month;
    d.day = *day;
    d.year = *year;
    // Text straight after the year stays unread and makes the final `done` test fail.
    if (in.blanks() && !in.done() && !readClock(in, d, true)) {
        return std::nullopt;
    }
    return d;
}

std::optional<DateTime> readIso(Reader& in) {
    DateTime d;
    const auto year = in.digits(4, 4);
    const auto month = year && in.take('-') ? in.digits(2, 2) : std::nullopt;
    const auto day = month && in.take('-') ? in.digits(2, 2) : std::nullopt;
    if (!day) {
        return std::nullopt;
    }
    d.year = *year;
    d.month = *month;
    d.day = *day;
    if (in.done()) {
        return d;
    }
    if (!in.take('T') && !in.blanks()) {
        return std::nullopt;
    }
    if (!readClock(in, d, false)) {
        return std::nullopt;
    }
    // The fraction is checked and dropped, since the ticks are built from whole seconds. An eighth
    // digit stays unread and so refuses the text.
    if (in.take('.') && !in.digits(1, 7)) {
        return std::nullopt;
    }
    if (in.take('Z')) {
        d.utcOffsetSeconds = 0;
    } else if (const bool east = in.take('+'); east || in.take('-')) {
        const auto hours = in.digits(2, 2);
        const auto minutes = hours && in.take(':') ? in.digits(2, 2) : std::nullopt;
        if (!minutes || *hours > 14 || *minutes > 59) {
            return std::nullopt;
        }
        // "+02:00" gives 7200 and "-05:30" gives -19800.
        d.utcOffsetSeconds = (east ? 1 : -1) * (*hours * 3600 + *minutes * 60);
    }
    return d;
}

/// The local ticks of `d`: as written, or moved from its zone into the device's.
std::uint64_t localTicks(const DateTime& d) {
    const std::uint64_t written =
        Clock::ticksFromDate(d.year, d.month, d.day, d.hour, d.minute, d.second);
    if (!d.utcOffsetSeconds) {
        return written;
    }
    // 18:00 at +02:00 becomes 16:00 UTC.
    const auto utcTicks = static_cast<std::int64_t>(written) -
                          std::int64_t{*d.utcOffsetSeconds} * Clock::kTicksPerSecond;
    const auto unixSeconds =
        static_cast<std::time_t>((utcTicks - static_cast<std::int64_t>(Clock::kUnixEpochTicks)) /
                                 static_cast<std::int64_t>(Clock::kTicksPerSecond));
    // The device's offset is looked up for that very moment, so daylight saving on that date
    // counts, not today's. On a device one hour ahead of UTC, 16:00 UTC becomes 17:00.
    std::tm local{};
    localtime_r(&unixSeconds, &local);
    return static_cast<std::uint64_t>(utcTicks +
                                      std::int64_t{local.tm_gmtoff} * Clock::kTicksPerSecond);
}

}  // namespace

std::optional<std::uint64_t> parseInvariantDateTime(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // In "2027-06-30" the fifth character is a dash, while "6/30/2027" has a slash there and
    // "06/30/2027" a digit.
    const bool iso = text.size() > 4 && text[4] == '-';
    Reader in(text);
    const std::optional<DateTime> read = iso ? readIso(in) : readMonthDayYear(in);
    if (!read || !in.done() || !isReal(*read)) {
        return std::nullopt;
    }
    return localTicks(*read);
}

}  // namespace leap
