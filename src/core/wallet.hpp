#pragma once

#include <cstdint>
#include <functional>

#include "core/cloud_profile_push.hpp"
#include "core/powerup_kind.hpp"

// The shared steps for every grant and spend of coins, gems and powerups: the store is
// written first; then, when signed in, the value read back from the store is pushed to
// the cloud profile. Callers test affordability before spending. Sums saturate at the
// 32-bit limits instead of wrapping. Frame-loop thread only.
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
/// Asks the main menus to show the stored balances again (the installed hook, if any).
void refreshMenus();

/// Sends later pushes to `cloud`, which the caller keeps alive until it installs another
/// one or calls `useSignedOutCloud`.
void useCloudProfile(CloudProfilePush& cloud);
/// Back to the built-in cloud that is never signed in (the state at start).
void useSignedOutCloud();
/// Installs what `refreshMenus` calls; an empty function removes it.
void setRefreshMenusHook(std::function<void()> hook);

}  // namespace leap
