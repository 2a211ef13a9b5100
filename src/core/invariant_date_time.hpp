#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace leap {

/// Reads a date and time as the invariant culture writes and reads it, the form the cloud
/// gives an event's closing date in: month/day/year ("06/30/2027 18:00:00", "6/30/2027
/// 6:00:00 PM", "6/30/2027" for midnight) or ISO 8601 ("2027-06-30T18:00:00", with an
/// optional fraction of a second and an optional "Z" or "+02:00", which are turned into
/// local time). Answers the local date-time in ticks (the unit of `Clock`), or nothing when
/// the text is not a real date and time.
std::optional<std::uint64_t> parseInvariantDateTime(std::string_view text);

}  // namespace leap
