#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/pref_store.hpp"

// Saved numbers are 32-bit. Sums of them stop at the limits instead of wrapping: a large
// balance or level that wrapped around would turn into a debt or a level below the first.
namespace leap {

/// `value` held to the 32-bit range of a saved number.
constexpr std::int32_t saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// Adds `amount` to the saved integer at `key` (0 when absent) of `prefs`, saturating.
void addToSavedCount(PrefStore prefs, std::string_view key, std::int64_t amount);

}  // namespace leap
