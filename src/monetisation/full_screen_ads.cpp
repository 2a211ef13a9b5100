/*
 * Keeps one process-wide pointer to the installed full-screen ads. It starts at a built-in object
 * that only logs, so callers can use it before anything is installed.
 */
#include "monetisation/full_screen_ads.hpp"

#include "platform/engine/log.hpp"

namespace leap {
namespace {

NoFullScreenAds& builtIn() {
    static NoFullScreenAds ads;
    return ads;
}

// Returns the pointer by reference so that both installers can reassign it.
FullScreenAds*& installed() {
    static FullScreenAds* ads = &builtIn();
    return ads;
}

}  // namespace

void NoFullScreenAds::showRewarded() {
    logDebug("ads: no rewarded ad is available");
}

void NoFullScreenAds::showInterstitial() {
    logDebug("ads: no interstitial is available");
}

FullScreenAds& fullScreenAds() {
    return *installed();
}

void useFullScreenAds(FullScreenAds& ads) {
    installed() = &ads;
}

void useNoFullScreenAds() {
    installed() = &builtIn();
}

}  // namespace leap
