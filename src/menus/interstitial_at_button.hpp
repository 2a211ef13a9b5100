#pragma once

#include <functional>
#include <string_view>

namespace leap {

class Component;
class World;

/// Game seconds between a button's interstitial and the restart it triggers.
inline constexpr float kRestartDelaySeconds = 0.02f;

/// The interstitial a button of `world`'s end and pause screens may show before it acts: nothing
/// for an ad-free player; otherwise the ad when the button's remote switch `canPlayAd` is
/// on, then a refresh of the switches either way. Returns true when the player is not
/// ad-free, so a restart after it waits `kRestartDelaySeconds`.
bool interstitialAtButton(World& world, bool canPlayAd);
/// `interstitialAtButton`, then `restart`: as `screen`'s delayed call `delayedCallName`
/// after `kRestartDelaySeconds`, or at once for an ad-free player.
void interstitialThenRestart(Component& screen, bool canPlayAd, std::string_view delayedCallName,
                             const std::function<void()>& restart);

}  // namespace leap
