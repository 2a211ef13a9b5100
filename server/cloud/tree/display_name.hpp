#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace leap::cloud {

/// Longest display name, in characters (Unicode code points).
inline constexpr std::size_t kMaxDisplayNameCharacters = 24;

/// Why `name` cannot be a player's display name, or nothing when it can. A name is valid
/// UTF-8 of 1 to kMaxDisplayNameCharacters characters, without control, format or
/// direction-changing characters, and does not start or end with a space.
std::optional<std::string> displayNameProblem(std::string_view name);

}  // namespace leap::cloud
