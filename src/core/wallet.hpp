#pragma once

#include <cstdint>

#include "core/powerup_kind.hpp"

// The shared steps for every grant and spend of coins, gems and powerups: the store is
// written first; then, when signed in, the value read back from the store is pushed to
// the cloud profile of the current world's cloud manager. Callers test affordability before
// spending. Sums saturate at the 32-bit limits instead of wrapping. Frame-loop thread only.
namespace leap {

/// "Coins" += n; pushes "Coins" when signed in.
void addCoins(std::int32_t n);
/// "Gems" += n; pushes "Gems" when signed in.
void addGems(std::int32_t n);
/// "Coins" -= n and "CoinsSpentToday" += n; pushes "Coins" when signed in.
void spendCoins(std::int32_t n);
/// "Gems" -= n and "GemsSpentToday" += n; pushes "Gems" when signed in.
void spendGems(std::int32_t n);
/// The kind's count += n; pushes the count when signed in.
void addPowerups(PowerupKind kind, std::int32_t n);
/// The kind's count -= 1 and "PowerupsUsedToday" += 1; pushes the count when signed in.
void usePowerup(PowerupKind kind);
/// Asks the main menus to show the stored balances again (`Services::refreshMenus`).
void refreshMenus();

}  // namespace leap
