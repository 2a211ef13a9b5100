/*
 * Reads a kind's saved numbers through the keys in its table row, and turns an upgrade level into
 * a duration.
 */
#include "core/powerup_kind.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"

namespace leap {

float powerupUseSeconds(std::int32_t upgradeLevel) {
    // Level 1 gives (5 + 5) * 2 = 20 seconds.
    return static_cast<float>(saturated((5 * std::int64_t{upgradeLevel} + 5) * 2));
}

std::int32_t powerupCount(PrefStore prefs, PowerupKind kind) {
    return prefs.getInt(powerupInfo(kind).countKey);
}

std::int32_t powerupUpgradeLevel(PrefStore prefs, PowerupKind kind) {
    return prefs.getInt(powerupInfo(kind).upgradeKey, keys::kPowerupUpgradeDefault);
}

}  // namespace leap
