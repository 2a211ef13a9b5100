#pragma once

#include "core/pref_store.hpp"

namespace leap {

/// True when the player bought ad removal or holds a special offer ("AdsRemoved" or
/// "SpecialOffer" not 0): no banner, interstitial, app-open or native ad is shown then.
/// Rewarded ads stay available.
bool isAdFree(PrefStore prefs);

}  // namespace leap
