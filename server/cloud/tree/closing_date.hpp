#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace leap::cloud {

/// True when `text` is a real date and time written "MM/DD/YYYY HH:MM:SS", two digits
/// each (four for the year), 24-hour clock: the form the game reads an event's closing
/// date in.
bool isClosingDate(std::string_view text);

/// The moment a closing date stands for, in seconds since the Unix epoch, reading it as
/// UTC (the service's clock); nothing when it is not a closing date.
std::optional<std::int64_t> closingDateSeconds(std::string_view text);

}  // namespace leap::cloud
