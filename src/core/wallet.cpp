/*
 * Changes the saved coin, gem and powerup counts and mirrors the new totals to the cloud profile.
 * The public functions go through addToSavedCount and then a push helper, which sends the stored
 * total rather than the change. While nobody is signed in the helper does nothing, and the local
 * write stands alone.
 */
#include "core/wallet.hpp"

#include <string_view>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"
#include "core/services.hpp"

namespace leap {

namespace {

void pushCoins(Services& services) {
    if (CloudManager& cloud = services.cloud(); cloud.isSignedIn()) {
        cloud.UpdateCoins(services.prefs().getInt(keys::kCoins));
    }
}

void pushGems(Services& services) {
    if (CloudManager& cloud = services.cloud(); cloud.isSignedIn()) {
        cloud.UpdateGems(services.prefs().getInt(keys::kGems));
    }
}

void pushPowerupCount(Services& services, PowerupKind kind) {
    if (CloudManager& cloud = services.cloud(); cloud.isSignedIn()) {
        const PowerupKindInfo& names = powerupInfo(kind);
        cloud.UpdatePowerupCount(names.cloudName, services.prefs().getInt(names.countKey));
    }
}

}  // namespace

void addCoins(Services& services, std::int32_t n) {
    addToSavedCount(services.prefs(), keys::kCoins, n);
    pushCoins(services);
}

void addGems(Services& services, std::int32_t n) {
    addToSavedCount(services.prefs(), keys::kGems, n);
    pushGems(services);
}

void spendCoins(Services& services, std::int32_t n) {
    // Widened to 64 bits before the minus sign, because negating the lowest 32-bit value would
    // overflow.
    addToSavedCount(services.prefs(), keys::kCoins, -std::int64_t{n});
    // Only the balance is pushed below; this daily tally is written to the local store alone.
    addToSavedCount(services.prefs(), keys::kCoinsSpentToday, n);
    pushCoins(services);
}

void spendGems(Services& services, std::int32_t n) {
    addToSavedCount(services.prefs(), keys::kGems, -std::int64_t{n});
    addToSavedCount(services.prefs(), keys::kGemsSpentToday, n);
    pushGems(services);
}

void addPowerups(Services& services, PowerupKind kind, std::int32_t n) {
    addToSavedCount(services.prefs(), powerupInfo(kind).countKey, n);
    pushPowerupCount(services, kind);
}

void usePowerup(Services& services, PowerupKind kind) {
    addToSavedCount(services.prefs(), powerupInfo(kind).countKey, -1);
    // One tally covers all kinds together, while the count lowered above belongs to this kind.
    addToSavedCount(services.prefs(), keys::kPowerupsUsedToday, 1);
    pushPowerupCount(services, kind);
}

void refreshMenus(const Services& services) {
    services.refreshMenus();
}

}  // namespace leap
