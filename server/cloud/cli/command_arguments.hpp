#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/cli/store_location.hpp"

namespace leap::cloud {

/// Exit codes of leapling-cloud.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

/// The words of a command line with the options every command shares (--data-dir DIR,
/// --db URL) taken out, wherever they stand.
struct CommandArguments {
    std::vector<std::string> words;
    StoreLocation store;
    std::string error;  ///< set when the shared options are wrong

    static CommandArguments split(const std::vector<std::string>& arguments);

    /// Takes "--name VALUE" out of the words; nothing when absent. Sets `error` when the
    /// option has no value.
    std::optional<std::string> takeOption(const std::string& name);
    /// Takes "--name" out of the words; true when it was there.
    bool takeFlag(const std::string& name);
};

/// Prints "leapling-cloud: <message>" to stderr and answers kExitUsage.
int usageError(const std::string& message);

}  // namespace leap::cloud
