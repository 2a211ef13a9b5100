#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace leap {

/// The three powerups a run can use.
enum class PowerupKind { Parabola, Shield, Invincibility };

inline constexpr std::array<PowerupKind, 3> kPowerupKinds = {
    PowerupKind::Parabola, PowerupKind::Shield, PowerupKind::Invincibility};

/// How one kind is named in the saved data and in the cloud profile.
struct PowerupNames {
    std::string_view countKey;    ///< Powerups of the kind owned.
    std::string_view upgradeKey;  ///< Upgrade level, read default 1.
    std::string_view cloudName;   ///< Name of the kind in the cloud profile.
};

const PowerupNames& powerupNames(PowerupKind kind);

/// Game seconds one use lasts at `upgradeLevel`: (5 × level + 5) × 2.
float powerupUseSeconds(std::int32_t upgradeLevel);

/// Saved count of the kind (read default 0).
std::int32_t powerupCount(PowerupKind kind);
/// Saved upgrade level of the kind (read default 1).
std::int32_t powerupUpgradeLevel(PowerupKind kind);

}  // namespace leap
