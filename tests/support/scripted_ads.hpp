#pragma once

#include <string>
#include <vector>

#include "core/ad_manager.hpp"
#include "platform/engine/game_object.hpp"

namespace leap::test {

/// The ad manager as a test drives it: records every request and show, binds a native ad
/// only when the test has marked one loaded, and keeps whatever ad-loading screen the test
/// gives it.
class ScriptedAds final : public AdManager {
public:
    void RequestInterstitial(int slot) override { interstitialSlots.push_back(slot); }
    void RequestNativeAd() override { ++nativeRequests; }
    void RequestBanner() override { ++bannerRequests; }
    void destroyBanner() override { ++bannerDestroys; }
    void destroyAllBanners() override { ++allBannersDestroys; }
    void showNativeAd(GameObject& nativePanel) override {
        boundTo = nativePanel.path();
        nativeLoaded = false;
    }
    void requestForNewNativeAd() override { ++requests; }
    void showRewarded() override { ++rewarded; }
    void showInterstitial() override { ++interstitials; }

    std::vector<int> interstitialSlots;
    int nativeRequests = 0;
    int bannerRequests = 0;
    int bannerDestroys = 0;
    int allBannersDestroys = 0;
    /// Path of the panel the last native ad was bound to.
    std::string boundTo;
    /// Requests for a new native ad after one was missing.
    int requests = 0;
    int rewarded = 0;
    int interstitials = 0;
};

}  // namespace leap::test
