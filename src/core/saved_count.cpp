/*
 * Reads a saved integer, adds in 64 bits and writes back the clamped sum.
 */
#include "core/saved_count.hpp"

#include "core/pref_store.hpp"

namespace leap {

void addToSavedCount(std::string_view key, std::int64_t amount) {
    PrefStore::setInt(key, saturated(std::int64_t{PrefStore::getInt(key)} + amount));
}

}  // namespace leap
