#include "core/wallet.hpp"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"

namespace leap {

namespace {

// A balance that wrapped around would turn a large fortune into a debt.
void addToKey(std::string_view key, std::int64_t amount) {
    const std::int64_t sum = std::int64_t{PrefStore::getInt(key)} + amount;
    PrefStore::setInt(key, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                               sum, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max())));
}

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
        const PowerupNames& names = powerupNames(kind);
        cloud().UpdatePowerupCount(names.cloudName, PrefStore::getInt(names.countKey));
    }
}

}  // namespace

void addCoins(std::int32_t n) {
    addToKey(keys::kCoins, n);
    pushCoins();
}

void addGems(std::int32_t n) {
    addToKey(keys::kGems, n);
    pushGems();
}

void spendCoins(std::int32_t n) {
    addToKey(keys::kCoins, -std::int64_t{n});
    addToKey(keys::kCoinsSpentToday, n);
    pushCoins();
}

void spendGems(std::int32_t n) {
    addToKey(keys::kGems, -std::int64_t{n});
    addToKey(keys::kGemsSpentToday, n);
    pushGems();
}

void addPowerups(PowerupKind kind, std::int32_t n) {
    addToKey(powerupNames(kind).countKey, n);
    pushPowerupCount(kind);
}

void usePowerup(PowerupKind kind) {
    addToKey(powerupNames(kind).countKey, -1);
    addToKey(keys::kPowerupsUsedToday, 1);
    pushPowerupCount(kind);
}

void refreshMenus() {
    Services::current().refreshMenus();
}

}  // namespace leap
