#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Saved moments: the local date-time in 100-nanosecond ticks since 0001-01-01 00:00
// (the unit of Clock), written as unsigned decimal digits without leading zeros.
namespace leap {

class Services;

/// The tick text of `ticks`.
std::string tickText(std::uint64_t ticks);
/// The ticks of a tick text; empty when the text is not a moment (empty, a sign, blanks,
/// other characters, or more than 64 bits).
std::optional<std::uint64_t> parseTickText(std::string_view text);
/// The local date-time now, in ticks, from the clock of `services`.
std::uint64_t nowTicks(const Services& services);
/// The tick text of `nowTicks(services)`.
std::string tickTextNow(const Services& services);

}  // namespace leap
