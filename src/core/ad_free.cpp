/*
 * Reads two saved numbers; either one being nonzero is enough.
 */
#include "core/ad_free.hpp"

#include "core/pref_keys.hpp"

namespace leap {

bool isAdFree(PrefStore prefs) {
    return prefs.getInt(keys::kAdsRemoved) != 0 || prefs.getInt(keys::kSpecialOffer) != 0;
}

}  // namespace leap
