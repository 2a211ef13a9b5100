/*
 * Passes ad requests on to the ad manager and keeps the live instance's object across scene loads.
 */
#include "monetisation/ads_initializer.hpp"

#include "core/services.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void AdsInitializer::awake() {
    Singleton<AdsInitializer>::awake();
    // A duplicate instance, or one below a parent, is not marked to survive.
    if (exists(world()) && &Instance(world()) == this &&
        gameObject().transform().parent() == nullptr) {
        world().dontDestroyOnLoad(gameObject());
    }
}

void AdsInitializer::ShowAd(RewardedAdType type) {
    // Stored first, so the purpose is in place before the ad is requested.
    currentAdType = type;
    world().system<Services>().ads().showRewarded();
}

void AdsInitializer::ShowAdInterstitial() {
    world().system<Services>().ads().showInterstitial();
}

}  // namespace leap
