#include "monetisation/ads_initializer.hpp"

#include "core/services.hpp"

namespace leap {

void AdsInitializer::ShowAd(RewardedAdType type) {
    currentAdType = type;
    world().system<Services>().ads().showRewarded();
}

void AdsInitializer::ShowAdInterstitial() {
    world().system<Services>().ads().showInterstitial();
}

}  // namespace leap
