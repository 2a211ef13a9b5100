#pragma once

#include <cstdint>

#include "core/powerup_kind.hpp"

// The shared steps for every grant and spend of coins, gems and powerups: the store of
// `services` is written first; then, when signed in, the value read back from the store is
// pushed to the cloud profile of its cloud manager. Callers test affordability before
// spending. Sums saturate at the 32-bit limits instead of wrapping. Frame-loop thread only.
namespace leap {

class Services;

/// "Coins" += n; pushes "Coins" when signed in.
void addCoins(Services& services, std::int32_t n);
/// "Gems" += n; pushes "Gems" when signed in.
void addGems(Services& services, std::int32_t n);
/// "Coins" -= n and "CoinsSpentToday" += n; pushes "Coins" when signed in.
void spendCoins(Services& services, std::int32_t n);
/// "Gems" -= n and "GemsSpentToday" += n; pushes "Gems" when signed in.
void spendGems(Services& services, std::int32_t n);
/// The kind's count += n; pushes the count when signed in.
void addPowerups(Services& services, PowerupKind kind, std::int32_t n);
/// The kind's count -= 1 and "PowerupsUsedToday" += 1; pushes the count when signed in.
void usePowerup(Services& services, PowerupKind kind);
/// Asks the main menus to show the stored balances again (`Services::refreshMenus`).
void refreshMenus(const Services& services);

}  // namespace leap
