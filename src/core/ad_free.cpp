#include "core/ad_free.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"

namespace leap {

bool isAdFree() {
    return PrefStore::getInt(keys::kAdsRemoved) != 0 || PrefStore::getInt(keys::kSpecialOffer) != 0;
}

}  // namespace leap
