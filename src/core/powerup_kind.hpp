#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"

namespace leap {

/// The three powerups a run can use.
enum class PowerupKind { Parabola, Shield, Invincibility };

/// One powerup kind and every name and number the game gives it. The HUD, the powerups
/// screen, the start-up merge, the first-run gift and the grants loop over `kPowerupTable`;
/// a new kind is one row there plus what it does in a run.
struct PowerupKindInfo {
    PowerupKind kind;
    /// The kind's own name: its HUD button's art and its price's key in the content file.
    std::string_view name;
    std::string_view countKey;    ///< Powerups of the kind owned (read default 0).
    std::string_view upgradeKey;  ///< Upgrade level (read default 1).
    /// Its name in the cloud profile and in the shop's messages ("precision" for the
    /// trajectory preview).
    std::string_view cloudName;
    /// Its row in the cloud manager's `powerups` (shield 0, precision 1, invincibility 2),
    /// which is also the order of the start-up merge.
    std::size_t cloudRow;
    /// The HUD's container object of the kind's controls.
    std::string_view hudObject;
    /// The powerups screen's rows: object name, caption and icon art.
    std::string_view shopRow;
    std::string_view shopCaption;
    std::string_view shopIcon;
    /// The Classic level whose tutorial teaches the kind: there the kind is free and alone.
    int tutorialLevel;
    /// Coins one powerup costs unless the content file says otherwise.
    int coinPrice;
};

/// Every kind, at the index of its `PowerupKind`.
inline constexpr std::array<PowerupKindInfo, 3> kPowerupTable{{
    {PowerupKind::Parabola, "parabola", keys::kParabolaCount, keys::kParabolaPowerupUpgrade,
     "precision", 1, "ParabolaPowerUp", "Parabola", "PRECISION", "_PrecisionIcon", 2, 250},
    {PowerupKind::Shield, "shield", keys::kShieldCount, keys::kShieldPowerupUpgrade, "shield", 0,
     "ShieldPowerUp", "Shield", "SHIELD", "_shieldIcon", 3, 400},
    {PowerupKind::Invincibility, "invincibility", keys::kInvincibilityCount,
     keys::kInvincibilityPowerupUpgrade, "invincibility", 2, "InvincibilityPowerUp",
     "Invincibility", "INVINCIBILITY", "_InvincibilityIcon", 4, 600},
}};

inline constexpr std::size_t kPowerupKindCount = kPowerupTable.size();

/// The kinds in the order of `kPowerupTable`.
inline constexpr std::array<PowerupKind, kPowerupKindCount> kPowerupKinds = [] {
    std::array<PowerupKind, kPowerupKindCount> kinds{};
    for (std::size_t i = 0; i < kPowerupKindCount; ++i) {
        kinds[i] = kPowerupTable[i].kind;
    }
    return kinds;
}();

/// The index of `kind` in `kPowerupTable` and in every per-kind array.
constexpr std::size_t powerupIndex(PowerupKind kind) {
    return static_cast<std::size_t>(kind);
}

/// The row of `kind`.
constexpr const PowerupKindInfo& powerupInfo(PowerupKind kind) {
    return kPowerupTable[powerupIndex(kind)];
}

/// The kind whose cloud row is `row` (0 to 2).
constexpr const PowerupKindInfo& powerupAtCloudRow(std::size_t row) {
    for (const PowerupKindInfo& info : kPowerupTable) {
        if (info.cloudRow == row) {
            return info;
        }
    }
    return kPowerupTable.front();
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kPowerupKindCount; ++i) {
            if (powerupIndex(kPowerupTable[i].kind) != i ||
                powerupAtCloudRow(kPowerupTable[i].cloudRow).kind != kPowerupTable[i].kind) {
                return false;
            }
        }
        return true;
    }(),
    "kPowerupTable lists the kinds in enum order, each with its own cloud row");

/// Game seconds one use lasts at `upgradeLevel`: (5 × level + 5) × 2.
float powerupUseSeconds(std::int32_t upgradeLevel);

/// Saved count of the kind (read default 0).
std::int32_t powerupCount(PrefStore prefs, PowerupKind kind);
/// Saved upgrade level of the kind (read default 1).
std::int32_t powerupUpgradeLevel(PrefStore prefs, PowerupKind kind);

}  // namespace leap
