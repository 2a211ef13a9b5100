#include "monetisation/ads_initializer.hpp"

#include "monetisation/full_screen_ads.hpp"

namespace leap {

void AdsInitializer::ShowAd(RewardedAdType type) {
    currentAdType = type;
    fullScreenAds().showRewarded();
}

void AdsInitializer::ShowAdInterstitial() {
    fullScreenAds().showInterstitial();
}

}  // namespace leap
