#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The texts of the command line's service options (`--ads`, `--store`): comma-separated
// items, each a mode or a "key=value" setting.
namespace leap {

/// Applies each item of `option` with `apply`, which returns what is wrong with an item or
/// an empty text; stops at the first problem and returns it. An empty `option` is refused
/// in the name of `flag`.
std::string applyOptionItems(std::string_view option, std::string_view flag,
                             const std::function<std::string(std::string_view item)>& apply);

/// The decimal number `text` when it lies from `low` to `high`.
std::optional<float> optionNumber(std::string_view text, float low, float high);

}  // namespace leap
