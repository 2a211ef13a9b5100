#pragma once

#include <span>

#include "core/cloud_manager.hpp"
#include "platform/engine/ref.hpp"

// The screen variant rule: whether a screen shows its plain variant or its native-ad variant,
// decided the same way for every screen, from the saved data, remote switches and ads of the
// given services. A screen keeps only its own layout of the two.
namespace leap {

class GameObject;
class NativeAdDisplay;
class Services;

/// The remote switch of one screen's native ad, e.g.
/// `&CloudManager::canPlayNativeAd_ShopScreen`.
using NativeAdSwitch = bool CloudManager::*;

/// What the rule decided for one showing of a screen.
enum class ScreenVariant {
    /// The player is ad-free, or the screen's switch is off.
    Plain,
    /// A loaded native ad was bound to the screen's panels.
    NativeAdBound,
    /// No ad was loaded; the screen still carries the ad bound to it earlier.
    NativeAdKept,
    /// No ad was loaded and none was bound to the screen yet; a new one is loading.
    PlainWhileLoading,
};

/// True for the two decisions that show the native-ad variant.
bool showsNativeAd(ScreenVariant variant);

/// True when the screen may show native ads at all: the player is not ad-free and the
/// screen's switch is on.
bool nativeAdsAllowed(Services& services, NativeAdSwitch canPlayNativeAd);

/// Binds the loaded native ad to `panel`; a warning when the panel is not set.
void bindNativeAd(Services& services, const Ref<NativeAdDisplay>& panel);

/// Applies the rule for a screen with the remote switch `canPlayNativeAd` and the flag
/// `nativeAdShown` (set once an ad was bound to the screen; it lives as long as the scene):
/// - ad-free player: Plain, and nothing else happens;
/// - switch off: Plain;
/// - a native ad loaded: binds it to each of `panels` (there may be none), sets the flag:
///   NativeAdBound;
/// - otherwise: requests a new native ad; NativeAdKept when the flag is set, else
///   PlainWhileLoading.
/// Unless ad-free, the remote switches are then refreshed in the background; they apply from
/// the next screen shown. The caller shows the variant afterwards; a bound ad is drawn on a
/// later frame, so the order is not seen.
ScreenVariant applyScreenVariantRule(Services& services, NativeAdSwitch canPlayNativeAd,
                                     bool& nativeAdShown,
                                     std::span<const Ref<NativeAdDisplay>> panels);

/// The rule for a screen made of a plain variant `plain` and a native-ad variant
/// `withNativeAd` with its ad panel `panel`: shows the variant the rule picks (the plain one
/// when the native-ad variant is not set) and returns it, or an empty handle with a warning
/// when that variant is not set.
Ref<GameObject> showByVariantRule(Services& services, const Ref<GameObject>& plain,
                                  const Ref<GameObject>& withNativeAd,
                                  const Ref<NativeAdDisplay>& panel, NativeAdSwitch canPlayNativeAd,
                                  bool& nativeAdShown);

}  // namespace leap
