#include "monetisation/ads_initializer.hpp"

#include "core/services.hpp"
#include "monetisation/development_ad.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void AdsInitializer::ShowAd(RewardedAdType type) {
    currentAdType = type;
    // Until the game has an ad network, a character step can be played with the
    // development ad, when the scene has one.
    if (type == RewardedAdType::FREECHARACTER) {
        if (DevelopmentAd* stand = world().findObjectOfType<DevelopmentAd>(true)) {
            stand->play();
            return;
        }
    }
    world().system<Services>().ads().showRewarded();
}

void AdsInitializer::ShowAdInterstitial() {
    world().system<Services>().ads().showInterstitial();
}

}  // namespace leap
