/*
 * Answers whether the ad-loading screen is up, with an unset screen counting as no, and logs
 * offline requests for full-screen ads.
 */
#include "core/ad_manager.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace leap {

bool AdManager::isAdLoadingScreenShowing() const {
    return AdLoadingScreen && AdLoadingScreen->activeInHierarchy();
}

void OfflineAdManager::showRewarded() {
    logDebug("ads: no rewarded ad is available");
}

void OfflineAdManager::showInterstitial() {
    logDebug("ads: no interstitial is available");
}

}  // namespace leap
