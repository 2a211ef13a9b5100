#pragma once

#include "core/singleton.hpp"
#include "monetisation/rewarded_ad_type.hpp"

namespace leap {

/// The one entry through which the game asks for a rewarded ad (remembering what it is
/// for) or an interstitial. It makes no checks of its own: callers decide whether to offer
/// the ad.
class AdsInitializer final : public Singleton<AdsInitializer> {
public:
    /// The purpose of the rewarded ad asked for last; the grant uses it.
    RewardedAdType currentAdType = RewardedAdType::FREECOINS;

    /// Becomes the live instance, which survives scene loads.
    void awake() override;

    /// Remembers `type` and asks the ad manager for a rewarded ad; the grant for `type`
    /// follows once it was watched to its end.
    void ShowAd(RewardedAdType type);
    void ShowAdInterstitial();
};

}  // namespace leap
