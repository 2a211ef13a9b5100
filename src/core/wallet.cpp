#include "core/wallet.hpp"

#include <string_view>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"
#include "core/services.hpp"

namespace leap {

namespace {

CloudManager& cloud() {
    return Services::current().cloud();
}

void pushCoins() {
    if (cloud().isSignedIn()) {
        cloud().UpdateCoins(PrefStore::getInt(keys::kCoins));
    }
}

void pushGems() {
    if (cloud().isSignedIn()) {
        cloud().UpdateGems(PrefStore::getInt(keys::kGems));
    }
}

void pushPowerupCount(PowerupKind kind) {
    if (cloud().isSignedIn()) {
        const PowerupKindInfo& info = powerupInfo(kind);
        cloud().UpdatePowerupCount(info.cloudName, PrefStore::getInt(info.countKey));
    }
}

}  // namespace

void addCoins(std::int32_t n) {
    addToSavedCount(keys::kCoins, n);
    pushCoins();
}

void addGems(std::int32_t n) {
    addToSavedCount(keys::kGems, n);
    pushGems();
}

void spendCoins(std::int32_t n) {
    addToSavedCount(keys::kCoins, -std::int64_t{n});
    addToSavedCount(keys::kCoinsSpentToday, n);
    pushCoins();
}

void spendGems(std::int32_t n) {
    addToSavedCount(keys::kGems, -std::int64_t{n});
    addToSavedCount(keys::kGemsSpentToday, n);
    pushGems();
}

void addPowerups(PowerupKind kind, std::int32_t n) {
    addToSavedCount(powerupInfo(kind).countKey, n);
    pushPowerupCount(kind);
}

void usePowerup(PowerupKind kind) {
    addToSavedCount(powerupInfo(kind).countKey, -1);
    addToSavedCount(keys::kPowerupsUsedToday, 1);
    pushPowerupCount(kind);
}

void refreshMenus() {
    Services::current().refreshMenus();
}

}  // namespace leap
