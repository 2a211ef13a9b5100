#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace leap::cloud {

/// Longest display name, in characters (Unicode code points of its NFC form).
inline constexpr std::size_t kMaxDisplayNameCharacters = 24;

/// A display name as the service stores it, or why it cannot be one.
struct DisplayNameCheck {
    std::string name;     ///< the NFC form of the name; empty when refused
    std::string problem;  ///< a reason a person can act on; empty when accepted

    bool ok() const { return problem.empty(); }
};

/// Checks a player's display name by its Unicode properties and answers its NFC form. A
/// name is valid UTF-8 of 1 to kMaxDisplayNameCharacters characters once normalised, holds
/// no control, format, bidi-control, default-ignorable or line-breaking character, does
/// not start or end with white space, and shows at least one visible character: a name
/// that prints blank could pass for another player's or for none.
DisplayNameCheck checkDisplayName(std::string_view name);

/// Why `name` cannot be a display name, or nothing when it can (see checkDisplayName).
std::optional<std::string> displayNameProblem(std::string_view name);

}  // namespace leap::cloud
