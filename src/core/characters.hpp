#pragma once

// Character ownership as saved: characters 1 to 8 are owned when their flag holds "true";
// character 0 is always owned.
#include <optional>

#include "core/pref_store.hpp"

namespace leap {

inline constexpr int kCharacterCount = 9;

/// Whether character `characterIndex` (0 to 8) is owned.
bool isCharacterOwned(PrefStore prefs, int characterIndex);
/// Marks character 1 to 8 as owned (writes "true" to its flag).
void setCharacterOwned(PrefStore prefs, int characterIndex);
/// The first of characters 1 to 8 whose flag reads "false" (or is absent), if any. A flag
/// holding any other text does not count as "false".
std::optional<int> firstCharacterNotOwned(PrefStore prefs);

}  // namespace leap
