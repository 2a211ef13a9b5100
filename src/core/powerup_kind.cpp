/*
 * Maps a powerup kind to its save keys and cloud name, and reads the saved count and upgrade level
 * through that table.
 */
#include "core/powerup_kind.hpp"

#include <cassert>
#include <cstddef>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"

namespace leap {

namespace {

// Indexed by the enum's value, so the rows must stay in the order of `PowerupKind`.
constexpr std::array<PowerupNames, 3> kNames = {{
    {keys::kParabolaCount, keys::kParabolaPowerupUpgrade, "precision"},
    {keys::kShieldCount, keys::kShieldPowerupUpgrade, "shield"},
    {keys::kInvincibilityCount, keys::kInvincibilityPowerupUpgrade, "invincibility"},
}};

}  // namespace

const PowerupNames& powerupNames(PowerupKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    assert(index < kNames.size());
    return kNames[index];
}

float powerupUseSeconds(std::int32_t upgradeLevel) {
    // Level 0 gives (0 + 5) * 2 = 10 seconds and level 3 gives 40; the 64-bit arithmetic keeps a
    // huge level from overflowing.
    return static_cast<float>(saturated((5 * std::int64_t{upgradeLevel} + 5) * 2));
}

std::int32_t powerupCount(PowerupKind kind) {
    return PrefStore::getInt(powerupNames(kind).countKey);
}

std::int32_t powerupUpgradeLevel(PowerupKind kind) {
    return PrefStore::getInt(powerupNames(kind).upgradeKey, keys::kPowerupUpgradeDefault);
}

}  // namespace leap
