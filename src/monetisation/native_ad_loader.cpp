/*
 * Starts a native ad load and, through repeated polling, passes a finished result to the callback
 * once.
 */
#include "monetisation/native_ad_loader.hpp"

#include "platform/engine/log.hpp"

namespace leap {

void NativeAdLoader::LoadAd(AdNetwork& network) {
    loading_ = true;
    load_ = network.load(AdFormat::Native, unitId_);
}

void NativeAdLoader::poll() {
    if (!loading_ || !load_.isCompleted()) {
        return;
    }
    // Cleared before the callback runs, so a callback that calls LoadAd again keeps its new load
    // pending.
    loading_ = false;
    if (!load_.isDone()) {
        logDebug("ads: native ad " + unitId_ + " failed to load: " + load_.error());
        return;
    }
    if (OnNativeAdLoaded) {
        OnNativeAdLoaded(std::make_shared<NativeAd>(load_.result()));
    }
}

}  // namespace leap
