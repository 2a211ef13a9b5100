/*
 * Reads a saved integer, adds in 64 bits and stores the clamped sum.
 */
#include "core/saved_count.hpp"

namespace leap {

void addToSavedCount(PrefStore prefs, std::string_view key, std::int64_t amount) {
    prefs.setInt(key, saturated(std::int64_t{prefs.getInt(key)} + amount));
}

}  // namespace leap
