#pragma once

#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;

/// The main ad manager as the rest of the game reaches it (`Services::ads`): the requests
/// the menus make (interstitial, native ad, banner), the native ad waiting for a panel, the
/// full-screen ads, and the ad-loading screen that covers the game while a requested
/// full-screen ad is still loading. Every request returns at once. Frame-loop thread only.
class AdManager {
public:
    AdManager() = default;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;
    virtual ~AdManager() = default;

    /// Shown while a full-screen ad is loading; empty when there is none.
    Ref<GameObject> AdLoadingScreen;
    /// A native ad is loaded and not yet bound to a panel.
    bool nativeLoaded = false;

    /// Starts loading the interstitial of `slot`.
    virtual void RequestInterstitial(int slot) = 0;
    /// Starts loading a native ad.
    virtual void RequestNativeAd() = 0;
    /// Starts loading and showing the banner.
    virtual void RequestBanner() = 0;
    /// Removes the banner requested last, if any.
    virtual void destroyBanner() = 0;
    /// Removes every banner requested so far.
    virtual void destroyAllBanners() = 0;
    /// Binds the loaded native ad to `nativePanel` (an object carrying a NativeAdDisplay);
    /// the panel is drawn on a later frame and `nativeLoaded` turns false.
    virtual void showNativeAd(GameObject& nativePanel) = 0;
    /// Forgets the bound panel and starts loading a new native ad.
    virtual void requestForNewNativeAd() = 0;
    /// Shows a rewarded ad; its grant is made by the reward callback only once it was
    /// watched to the end.
    virtual void showRewarded() = 0;
    virtual void showInterstitial() = 0;

    /// True while `AdLoadingScreen` is up.
    bool isAdLoadingScreenShowing() const;
};

/// The ads of a game without an ad network: nothing is requested, no ad ever loads, no ad
/// ever covers the screen, and a rewarded ad never grants anything.
class OfflineAdManager final : public AdManager {
public:
    void RequestInterstitial(int /*slot*/) override {}
    void RequestNativeAd() override {}
    void RequestBanner() override {}
    void destroyBanner() override {}
    void destroyAllBanners() override {}
    void showNativeAd(GameObject& /*nativePanel*/) override {}
    void requestForNewNativeAd() override {}
    void showRewarded() override;
    void showInterstitial() override;
};

}  // namespace leap
