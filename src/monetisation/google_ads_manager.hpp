#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ad_manager.hpp"
#include "core/singleton.hpp"
#include "monetisation/banner_view.hpp"
#include "monetisation/full_screen_ad.hpp"
#include "monetisation/native_ad.hpp"
#include "monetisation/native_ad_loader.hpp"
#include "monetisation/native_panel.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class AdPresenter;
class GameObject;

/// The one place that talks to the main ad network: it starts the network with retries,
/// keeps one ad of each kind loaded (a banner on request, the splash interstitial and then
/// the interstitial units tried in order, the rewarded ad, native ads for the screens'
/// panels, the app-open ad), shows the ad-loading screen while a requested full-screen ad
/// is still loading, and reports every ad and ad design event. Ad-free players get only
/// rewarded ads. One live instance that survives scene loads; while it lives it is the
/// world's ad manager (`Services::ads`).
class GoogleAdsManager final : public Singleton<GoogleAdsManager>, public AdManager {
public:
    /// Game seconds from start to the first start of the network.
    static constexpr float kInitializeDelaySeconds = 1.0f;
    /// Game seconds before each start attempt.
    static constexpr float kInitializeAttemptDelaySeconds = 0.5f;
    /// Retries follow a not-ready answer while at most this many were made.
    static constexpr std::int32_t kLastRetryAfter = 4;
    /// Game seconds from the earned-reward event to the grant.
    static constexpr float kRewardDelaySeconds = 0.2f;
    /// Game seconds from an app-open ad's dismissal to the time scale being set.
    static constexpr float kTimeScaleDelaySeconds = 0.5f;
    /// The game time scale outside a paused run.
    static constexpr float kPlayingTimeScale = 2.0f;

    std::shared_ptr<BannerView> bannerView;
    std::vector<std::shared_ptr<BannerView>> allBanners;
    /// Whether the ad awaited behind the loading screen is the rewarded ad.
    bool isAdCalledRewarded = false;
    bool isInitialized = false;
    std::int32_t tryToInitializeCount = 0;
    std::string splashInterstialAdId;
    std::string splashNativeAdId;
    /// From then on interstitials use `interstitialAdsIds`.
    bool splashInterstitialDone = false;
    std::string bannerId;
    /// One slot per entry of `interstitialAdsIds`; a slot is empty until requested.
    std::vector<std::shared_ptr<FullScreenAd>> interstitial;
    std::shared_ptr<FullScreenAd> interstitialForSplash;
    std::vector<std::string> interstitialAdsIds;
    std::shared_ptr<FullScreenAd> rewarded;
    std::string rewardedId;
    std::string idNative = "leapling-house-native";
    /// The native ad loaded and not yet shown.
    std::shared_ptr<NativeAd> adNative;
    /// The panel waiting for a native ad, and its slots.
    Ref<GameObject> adNativePanel;
    std::optional<NativePanel> nativePanel;
    std::string appOpenId;
    std::shared_ptr<FullScreenAd> appOpenAd;

    /// Draws the ads.
    Ref<AdPresenter> presenter;

    /// Becomes the live instance and the world's ad manager, and listens to the app going
    /// to the background and back.
    void awake() override;
    /// Survives scene loads; starts the network 1 second later.
    void start() override;
    /// Picks up finished loads, then draws a loaded native ad into the waiting panel.
    void update() override;

    void RequestBanner() override;
    void destroyBanner() override;
    void destroyAllBanners() override;
    void RequestInterstitial(int id) override;
    void showInterstitial() override;
    void RequestRewarded();
    void showRewarded() override;
    /// The grant of a rewarded ad watched to its end, for `AdsInitializer`'s purpose.
    void reward();
    void RequestNativeAd() override;
    void showNativeAd(GameObject& nativeAdPanel) override;
    void requestForNewNativeAd() override;
    void RequestAppOpenAd();
    void showAppOpenAd();
    /// The app-open ad was dismissed.
    void setTimeScale();
    void SetTimeScaleWithDelay();
    void InitializeWithDelay();
    /// `foreground` true when the app comes back from the background.
    void OnAppStateChanged(bool foreground);

    void HandleOnAdLoaded(FullScreenAd& sender);
    void HandleOnAdFailedToLoad(FullScreenAd& sender, const std::string& message);
    void HandleOnAdOpening(FullScreenAd& sender);
    void HandleOnAdClosed(FullScreenAd& sender);
    void HandleOnUserEarnedReward(FullScreenAd& sender);
    void HandleOnUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> ad);

private:
    Routine initializeAdmob();
    void onInitializationComplete(const std::vector<AdapterStatus>& statuses);
    /// A show found the network not started: the attempts start afresh.
    void restartInitialization();
    /// Loads a full-screen ad of `format` for `unitId`, with the handlers of its kind.
    std::shared_ptr<FullScreenAd> loadFullScreenAd(AdFormat format, const std::string& unitId);
    bool show(FullScreenAd& ad);
    void showAdLoadingScreen();
    void hideAdLoadingScreen();
    /// True in the splash scene while its native-ad panel is hidden.
    bool splashWaitsForNativeAd() const;
    void fillWaitingNativePanel();

    std::vector<std::shared_ptr<NativeAdLoader>> nativeLoaders_;
    /// The app-open ad on its way; `appOpenAd` holds it once it has arrived.
    std::shared_ptr<FullScreenAd> appOpenLoading_;
};

}  // namespace leap
