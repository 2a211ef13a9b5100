#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace leap::cloud {

/// Longest path below /v1/db/, in bytes.
inline constexpr std::size_t kMaxPathBytes = 256;
/// Longest key (one segment of a path), in bytes.
inline constexpr std::size_t kMaxKeyBytes = 64;

/// A path of the cloud tree split into its keys, or the reason it is not a path.
struct TreePath {
    std::vector<std::string> keys;
    std::string error;  ///< empty when the text is a well-formed path

    bool ok() const { return error.empty(); }

    /// Splits "users/abc/coins" at its slashes. Refuses what could mean something else
    /// to a file system or a store: empty keys (leading, trailing or doubled slashes),
    /// "." and "..", over-long keys, and any byte besides A-Z a-z 0-9 '_' and '-'.
    static TreePath parse(std::string_view text);
};

/// The keys joined by "/".
std::string joinKeys(const std::vector<std::string>& keys, std::size_t from = 0);

}  // namespace leap::cloud
