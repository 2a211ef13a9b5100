/*
 * Drives ads from network start to payout. A delayed coroutine starts the network, and a ready
 * adapter sets off the first loads. Each update then polls the pending ads, whose callbacks lead
 * to the handlers here; these tell ads apart by comparing the sender's address with the slots. A
 * show call either hands a loaded ad to the presenter's overlay or requests one and raises the
 * loading screen, with `isAdCalledRewarded` recording which kind is awaited. Native ads take
 * another path: a loaded ad and a waiting panel are kept until both are there, and then joined.
 */
#include "monetisation/google_ads_manager.hpp"

#include <utility>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/ad_free.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/run_screens.hpp"
#include "monetisation/ad_presenter.hpp"
#include "monetisation/ad_screens.hpp"
#include "monetisation/ads_initializer.hpp"
#include "monetisation/full_screen_ad_overlay.hpp"
#include "monetisation/native_ad_display.hpp"
#include "monetisation/rewarded_ad_grant.hpp"
#include "monetisation/splash_ad_screen.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

constexpr int kSplashSceneIndex = 0;
constexpr const char* kAppOpenLoadFailed = "app open ad failed to load an ad with error : ";

void adEvent(World& world, AdEventAction action, AdEventType type, const std::string& unitId) {
    reportAdEvent(world.system<Services>(), action, type, events::kAdNetwork, unitId);
}

}  // namespace

void GoogleAdsManager::awake() {
    Singleton<GoogleAdsManager>::awake();
    // Only the live instance goes on: a duplicate that registered itself would replace it as the
    // world's ad manager and answer the same pause events.
    if (!exists(world()) || &Instance(world()) != this) {
        return;
    }
    world().system<Services>().useAds(*this);
    // The handle turns false when this manager ends, which is its unsubscription: the
    // notifier keeps no listener that could reach a destroyed manager.
    world().system<Application>().addPauseListener(
        [self = Ref<GoogleAdsManager>(*this)](bool paused) {
            if (self) {
                self->OnAppStateChanged(!paused);
            }
        });
    // One empty slot per unit id, since the slot loops use the same index for `interstitial` and
    // `interstitialAdsIds`.
    interstitial.assign(interstitialAdsIds.size(), nullptr);
}

void GoogleAdsManager::start() {
    world().dontDestroyOnLoad(gameObject());
    invoke(&GoogleAdsManager::InitializeWithDelay, kInitializeDelaySeconds, "InitializeWithDelay");
}

void GoogleAdsManager::update() {
    // By index, and each ad held by a copy while it reports: a report's handler may put a
    // fresh ad in the slot, or start another native load.
    for (std::size_t slot = 0; slot < interstitial.size(); ++slot) {
        if (const std::shared_ptr<FullScreenAd> ad = interstitial[slot]) {
            ad->poll();
        }
    }
    // The braced list holds copies of the three pointers, so an ad stays alive through its own
    // `poll` even when a handler replaces the member that held it.
    for (const std::shared_ptr<FullScreenAd>& held :
         {interstitialForSplash, rewarded, appOpenLoading_}) {
        if (held) {
            held->poll();
        }
    }
    for (std::size_t index = 0; index < nativeLoaders_.size(); ++index) {
        const std::shared_ptr<NativeAdLoader> loader = nativeLoaders_[index];
        loader->poll();
    }
    // Finished loaders are removed only after the loop, so that no index shifts while they are
    // being polled.
    std::erase_if(nativeLoaders_,
                  [](const std::shared_ptr<NativeAdLoader>& loader) { return loader->isDone(); });
    for (const std::shared_ptr<BannerView>& banner : allBanners) {
        banner->poll();
    }
    // Comes last so that a native ad delivered by one of the polls above is drawn in the same
    // update.
    fillWaitingNativePanel();
}

void GoogleAdsManager::InitializeWithDelay() {
    reportDesignEvent(world().system<Services>(), events::kAdmobInitializeStart);
    startRoutine(initializeAdmob());
}

Routine GoogleAdsManager::initializeAdmob() {
    co_await waitForSeconds(kInitializeAttemptDelaySeconds);
    Task<std::vector<AdapterStatus>> started = world().system<Services>().adNetwork().initialize();
    // Completion covers failure as well as success; the branch below tells the two apart.
    co_await waitUntil([&started] { return started.isCompleted(); });
    if (started.isDone()) {
        onInitializationComplete(started.result());
    } else {
        logDebug("ads: the network did not start: " + started.error());
        // A failed start is passed on as a single adapter that is not ready, so it takes the same
        // report and retry path as an adapter's own refusal.
        onInitializationComplete({AdapterStatus{"network", false, started.error()}});
    }
}

void GoogleAdsManager::onInitializationComplete(const std::vector<AdapterStatus>& statuses) {
    for (const AdapterStatus& status : statuses) {
        if (!status.ready) {
            reportDesignEvent(world().system<Services>(), events::kAdmobInitializeFailed);
            logDebug("ads: adapter " + status.name + " is not ready: " + status.description);
            // The count is tested before it grows, so the values 0 to 4 pass and five retries can
            // follow the first attempt. The adapters of one answer share the count: each one that
            // is not ready uses up a retry.
            if (tryToInitializeCount <= kLastRetryAfter) {
                ++tryToInitializeCount;
                startRoutine(initializeAdmob());
            }
            continue;
        }
        isInitialized = true;
        reportDesignEvent(world().system<Services>(), events::kAdmobInitializeComplete);
        // Ad-free players skip these loads, but the rewarded ad below is requested for them too.
        if (!isAdFree(PrefStore::of(world()))) {
            interstitial.assign(interstitialAdsIds.size(), nullptr);
            for (std::size_t slot = 0; slot < interstitial.size(); ++slot) {
                // While the splash interstitial is not done, this call loads the splash unit
                // instead and leaves the slot empty.
                RequestInterstitial(static_cast<int>(slot));
            }
            RequestNativeAd();
            RequestAppOpenAd();
        }
        RequestRewarded();
    }
}

// Setting the count back to 0 allows five more retries. The failed-load handler starts
// `initializeAdmob` directly instead, and so has only what is left of the old count.
void GoogleAdsManager::restartInitialization() {
    tryToInitializeCount = 0;
    startRoutine(initializeAdmob());
}

void GoogleAdsManager::RequestBanner() {
    bannerView = std::make_shared<BannerView>(bannerId);
    adEvent(world(), AdEventAction::Request, AdEventType::Banner, bannerId);
    if (presenter) {
        bannerView->LoadAd(world().system<Services>().adNetwork(), *presenter);
    } else {
        logWarning("ads: no presenter to draw banners; set GoogleAdsManager.presenter");
    }
    adEvent(world(), AdEventAction::Show, AdEventType::Banner, bannerId);
    // `bannerView` is just the newest banner; this list keeps the earlier ones polled and within
    // reach of `destroyAllBanners`.
    allBanners.push_back(bannerView);
}

void GoogleAdsManager::destroyBanner() {
    if (bannerView) {
        bannerView->Destroy();
    }
}

void GoogleAdsManager::destroyAllBanners() {
    while (!allBanners.empty()) {
        allBanners.front()->Destroy();
        allBanners.erase(allBanners.begin());
    }
}

// Attaches the callbacks before the load begins, so that its outcome finds them in place. The
// caller must store the returned ad: `update` polls only stored ads, and the load handlers
// recognise an ad by its address. An ad whose slot has since been refilled matches nothing there,
// so its late result causes neither a show nor a retry.
std::shared_ptr<FullScreenAd> GoogleAdsManager::loadFullScreenAd(AdFormat format,
                                                                 const std::string& unitId) {
    auto ad = std::make_shared<FullScreenAd>(format, unitId);
    ad->OnAdLoaded = [this](FullScreenAd& sender) { HandleOnAdLoaded(sender); };
    ad->OnAdFailedToLoad = [this](FullScreenAd& sender, const std::string& message) {
        HandleOnAdFailedToLoad(sender, message);
    };
    ad->OnAdOpening = [this](FullScreenAd& sender) { HandleOnAdOpening(sender); };
    ad->OnAdClosed = [this](FullScreenAd& sender) { HandleOnAdClosed(sender); };
    if (format == AdFormat::Rewarded) {
        ad->OnUserEarnedReward = [this](FullScreenAd& sender) { HandleOnUserEarnedReward(sender); };
    }
    ad->LoadAd(world().system<Services>().adNetwork());
    return ad;
}

void GoogleAdsManager::RequestInterstitial(int id) {
    // Until the splash interstitial is done, `id` plays no part and is not checked: any value
    // loads the splash unit.
    if (!splashInterstitialDone) {
        interstitialForSplash = loadFullScreenAd(AdFormat::Interstitial, splashInterstialAdId);
        adEvent(world(), AdEventAction::Request, AdEventType::Interstitial, splashInterstialAdId);
        return;
    }
    // The sign is tested before the cast, which would turn -1 into a huge index. Both sizes are
    // checked because both vectors are public and can differ in length.
    if (id < 0 || static_cast<std::size_t>(id) >= interstitial.size() ||
        static_cast<std::size_t>(id) >= interstitialAdsIds.size()) {
        logWarning("ads: there is no interstitial slot " + std::to_string(id));
        return;
    }
    const std::string& unitId = interstitialAdsIds[static_cast<std::size_t>(id)];
    interstitial[static_cast<std::size_t>(id)] = loadFullScreenAd(AdFormat::Interstitial, unitId);
    adEvent(world(), AdEventAction::Request, AdEventType::Interstitial, unitId);
}

bool GoogleAdsManager::show(FullScreenAd& ad) {
    if (!presenter || !presenter->overlay) {
        logWarning("ads: no overlay to show a full-screen ad in; set GoogleAdsManager.presenter");
        return false;
    }
    return ad.Show(*presenter->overlay);
}

// Tries the slots in order and shows the first loaded ad; a slot passed over is reported and
// requested again. With slot 0 empty and slot 1 loaded, slot 0 gets a fresh request and the ad of
// slot 1 is shown. When no slot has a loaded ad, the loading screen goes up, and
// `HandleOnAdLoaded` calls this method again once a slot's ad arrives.
void GoogleAdsManager::showInterstitial() {
    if (isAdFree(PrefStore::of(world()))) {
        return;
    }
    if (splashInterstitialDone) {
        for (std::size_t slot = 0; slot < interstitial.size(); ++slot) {
            const std::shared_ptr<FullScreenAd> ad = interstitial[slot];
            const std::string& unitId = interstitialAdsIds[slot];
            if (ad && ad->IsLoaded()) {
                adEvent(world(), AdEventAction::Show, AdEventType::Interstitial, unitId);
                // Ends the wait before the ad opens, so another interstitial that finishes loading
                // later is not shown by the load handler.
                hideAdLoadingScreen();
                show(*ad);
                return;
            }
            adEvent(world(), AdEventAction::FailedShow, AdEventType::Interstitial, unitId);
            RequestInterstitial(static_cast<int>(slot));
        }
    } else if (interstitialForSplash && interstitialForSplash->IsLoaded()) {
        adEvent(world(), AdEventAction::Show, AdEventType::Interstitial, splashInterstialAdId);
        hideAdLoadingScreen();
        show(*interstitialForSplash);
        // The next call uses the slots. Closing the splash ad requests nothing, as it matches no
        // slot in `HandleOnAdClosed`, so that call can find the slots empty and is then the one
        // that requests them.
        splashInterstitialDone = true;
        return;
    } else {
        adEvent(world(), AdEventAction::FailedShow, AdEventType::Interstitial,
                splashInterstialAdId);
        RequestInterstitial(0);
    }
    // Set before the screen goes up, because the load handler reads both to decide whether an
    // arriving ad is the awaited one.
    isAdCalledRewarded = false;
    showAdLoadingScreen();
    if (!isInitialized) {
        restartInitialization();
    }
}

void GoogleAdsManager::RequestRewarded() {
    rewarded = loadFullScreenAd(AdFormat::Rewarded, rewardedId);
    adEvent(world(), AdEventAction::Request, AdEventType::RewardedVideo, rewardedId);
}

// Has no ad-free check, unlike `showInterstitial`. If no ad is ready, a new load takes the place
// of `rewarded` and the loading screen goes up; the load handler then calls this method again,
// which takes the first branch.
void GoogleAdsManager::showRewarded() {
    if (rewarded && rewarded->IsLoaded()) {
        hideAdLoadingScreen();
        adEvent(world(), AdEventAction::Show, AdEventType::RewardedVideo, rewardedId);
        show(*rewarded);
        return;
    }
    RequestRewarded();
    adEvent(world(), AdEventAction::FailedShow, AdEventType::RewardedVideo, rewardedId);
    isAdCalledRewarded = true;
    showAdLoadingScreen();
    if (!isInitialized) {
        restartInitialization();
    }
}

// The purpose is read when the delay has run out, not when the reward is earned, so
// `currentAdType` must keep its value until then.
void GoogleAdsManager::reward() {
    grantRewardedAd(world(), AdsInitializer::Instance(world()).currentAdType);
}

void GoogleAdsManager::HandleOnAdLoaded(FullScreenAd& sender) {
    // Only the kind of ad the loading screen waits for is shown from it: an interstitial
    // that arrives while the player waits for a rewarded ad would take the wait and give no
    // reward, and a rewarded ad that arrives while an interstitial is awaited would pay out
    // for a purpose nobody asked for.
    if (&sender == rewarded.get()) {
        adEvent(world(), AdEventAction::Loaded, AdEventType::RewardedVideo, rewardedId);
        if (isAdLoadingScreenShowing() && isAdCalledRewarded) {
            showRewarded();
        }
    }
    for (std::size_t slot = 0; slot < interstitial.size(); ++slot) {
        if (interstitial[slot].get() != &sender) {
            continue;
        }
        adEvent(world(), AdEventAction::Loaded, AdEventType::Interstitial,
                interstitialAdsIds[slot]);
        if (isAdLoadingScreenShowing() && !isAdCalledRewarded) {
            showInterstitial();
        }
    }
}

void GoogleAdsManager::HandleOnAdFailedToLoad(FullScreenAd& sender, const std::string& message) {
    logDebug("ads: " + sender.unitId() + " failed to load: " + message);
    if (&sender == rewarded.get()) {
        reportDesignEvent(world().system<Services>(), events::kRewardedAdLoadFailed);
        // Retries only while the player is waiting. Otherwise the failed ad stays where it is
        // until the next show call finds it not loaded and requests another.
        if (isAdLoadingScreenShowing()) {
            if (isInitialized) {
                RequestRewarded();
            } else {
                startRoutine(initializeAdmob());
            }
        }
    }
    for (std::size_t slot = 0; slot < interstitial.size(); ++slot) {
        if (interstitial[slot].get() != &sender) {
            continue;
        }
        reportDesignEvent(world().system<Services>(), events::kInterstitialAdLoadFailed);
        if (isAdLoadingScreenShowing()) {
            if (isInitialized) {
                RequestInterstitial(static_cast<int>(slot));
            } else {
                startRoutine(initializeAdmob());
            }
        }
    }
}

void GoogleAdsManager::HandleOnAdOpening(FullScreenAd& sender) {
    logDebug("ads: " + sender.unitId() + " opened");
}

// A shown ad is used up, so its replacement is requested as soon as it closes, ahead of the next
// show call. An interstitial is replaced in its own slot, which keeps slot and unit id paired.
void GoogleAdsManager::HandleOnAdClosed(FullScreenAd& sender) {
    if (&sender == rewarded.get()) {
        reportDesignEvent(world().system<Services>(), events::kRewardedAdShowComplete);
        RequestRewarded();
        return;
    }
    for (std::size_t slot = 0; slot < interstitial.size(); ++slot) {
        if (interstitial[slot].get() == &sender) {
            reportDesignEvent(world().system<Services>(), events::kInterstitialAdShowComplete);
            RequestInterstitial(static_cast<int>(slot));
            return;
        }
    }
}

void GoogleAdsManager::HandleOnUserEarnedReward(FullScreenAd& /*sender*/) {
    adEvent(world(), AdEventAction::RewardReceived, AdEventType::RewardedVideo, rewardedId);
    // The delay counts game time, which stands still while the overlay is up, so a reward earned
    // there is granted only after the ad has been closed. At a time scale of 2, the 0.2 game
    // seconds pass in 0.1 real seconds.
    invoke(&GoogleAdsManager::reward, kRewardDelaySeconds, "reward");
}

// Also false when there is no splash screen, so after a true result the caller can use that screen
// without a null check.
bool GoogleAdsManager::splashWaitsForNativeAd() const {
    if (world().scenes().activeSceneIndex() != kSplashSceneIndex) {
        return false;
    }
    const SplashAdScreen* splash = world().system<Services>().screens<SplashAdScreen>();
    return splash != nullptr && !splash->isNativeAdShowing();
}

void GoogleAdsManager::RequestNativeAd() {
    auto loader =
        std::make_shared<NativeAdLoader>(splashWaitsForNativeAd() ? splashNativeAdId : idNative);
    loader->OnNativeAdLoaded = [this](std::shared_ptr<NativeAd> ad) {
        HandleOnUnifiedNativeAdLoaded(std::move(ad));
    };
    // Building the request is where the network counts a native-ad request.
    reportDesignEvent(world().system<Services>(), events::kNativeAdRequest);
    loader->LoadAd(world().system<Services>().adNetwork());
    // Several native loads can be under way at once, so each loader is kept here for `update` to
    // poll until it is done.
    nativeLoaders_.push_back(std::move(loader));
}

void GoogleAdsManager::HandleOnUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
    reportDesignEvent(world().system<Services>(), events::kNativeAdLoaded);
    // A later arrival replaces an ad that is still waiting for a panel; only the newest is kept.
    adNative = std::move(ad);
    nativeLoaded = true;
    if (splashWaitsForNativeAd()) {
        world().system<Services>().screens<SplashAdScreen>()->ShowSplashScreenNativeAd();
    }
}

// Only remembers the panel and a copy of its slots; the drawing happens in an `update` that finds
// a loaded ad as well. A second call before that replaces the first panel. Without a display the
// slots are cleared, which makes `fillWaitingNativePanel` pass the panel over.
void GoogleAdsManager::showNativeAd(GameObject& nativeAdPanel) {
    adNativePanel = nativeAdPanel;
    const auto* display = nativeAdPanel.getComponentInChildren<NativeAdDisplay>(true);
    if (display == nullptr) {
        logWarning("ads: " + nativeAdPanel.path() + " has no native-ad display to fill");
        nativePanel.reset();
        return;
    }
    nativePanel = display->nativeAdDataDisplayHolder;
}

void GoogleAdsManager::requestForNewNativeAd() {
    RequestNativeAd();
    adNativePanel.reset();
    nativePanel.reset();
}

void GoogleAdsManager::fillWaitingNativePanel() {
    if (!nativeLoaded || !adNativePanel || !nativePanel || !adNative) {
        return;
    }
    // Clearing the flag makes one loaded ad fill one panel. `adNative` itself stays held until the
    // next arrival replaces it.
    nativeLoaded = false;
    const NativePanel& slots = *nativePanel;
    const AdPictures pictures = presenter ? presenter->pictures : AdPictures();
    const auto picture = [&pictures](const Ref<RawImage>& slot, const std::string& name) {
        if (!slot) {
            return;
        }
        const SpritePtr sprite =
            pictures && !name.empty() ? pictures(name, drawnSize(*slot)) : nullptr;
        slot->setTexture(sprite ? sprite->texture() : nullptr);
        // Without a sprite the slot turns fully transparent; a later picture brings its alpha back
        // to 1.
        slot->setColor({1.0f, 1.0f, 1.0f, sprite ? 1.0f : 0.0f});
    };
    picture(slots.adIcon, adNative->iconArt());
    picture(slots.adChoices, adNative->adChoicesArt());
    const auto text = [](const Ref<Text>& slot, const std::string& value) {
        if (slot) {
            slot->setText(value);
        }
    };
    text(slots.adHeadline, adNative->GetHeadlineText());
    text(slots.adAdvertiser, adNative->GetAdvertiserText());
    text(slots.adCallToAction, adNative->GetCallToActionText());
    // A slot the panel leaves out becomes a null reference here, which the loop skips.
    for (const Ref<GameObject>& view :
         {Ref<GameObject>(slots.adIcon ? &slots.adIcon->gameObject() : nullptr),
          Ref<GameObject>(slots.adChoices ? &slots.adChoices->gameObject() : nullptr),
          Ref<GameObject>(slots.adHeadline ? &slots.adHeadline->gameObject() : nullptr),
          Ref<GameObject>(slots.adCallToAction ? &slots.adCallToAction->gameObject() : nullptr),
          Ref<GameObject>(slots.adAdvertiser ? &slots.adAdvertiser->gameObject() : nullptr)}) {
        if (view) {
            adNative->registerView(*view);
        }
    }
    adNativePanel->setActive(true);
    reportDesignEvent(world().system<Services>(), events::kNativeAdShow);
    // Must stay last: it resets `nativePanel`, which `slots` refers to, and `adNativePanel`, which
    // was needed to show the panel.
    requestForNewNativeAd();
}

void GoogleAdsManager::OnAppStateChanged(bool foreground) {
    if (foreground) {
        showAppOpenAd();
    }
}

void GoogleAdsManager::showAppOpenAd() {
    if (isAdFree(PrefStore::of(world()))) {
        return;
    }
    // The overlay holds one ad at a time and would turn this one away. Returning here keeps a
    // loaded app-open ad for the next time the app comes back.
    if (presenter && presenter->overlay && presenter->overlay->isShowing()) {
        logDebug("ads: a full-screen ad is on show; no app-open ad over it");
        return;
    }
    // Needs no `IsLoaded` check, as the load handler sets `appOpenAd` only once its ad has
    // arrived.
    if (appOpenAd) {
        show(*appOpenAd);
        return;
    }
    // The ad requested here does not open on arrival, because its load handler just stores it; a
    // later return to the foreground shows it.
    RequestAppOpenAd();
}

// `appOpenLoading_` holds the ad on its way and `appOpenAd` the one ready to show, so a request
// first drops the ready one. If a second request comes before the first has finished, it takes
// over `appOpenLoading_`, and a late result of the first fails the address check and is dropped.
void GoogleAdsManager::RequestAppOpenAd() {
    appOpenAd.reset();
    auto ad = std::make_shared<FullScreenAd>(AdFormat::AppOpen, appOpenId);
    ad->OnAdLoaded = [this](FullScreenAd& sender) {
        if (&sender != appOpenLoading_.get()) {
            return;
        }
        appOpenAd = std::move(appOpenLoading_);
        appOpenAd->OnAdClosed = [this](FullScreenAd& /*dismissed*/) { setTimeScale(); };
    };
    ad->OnAdFailedToLoad = [this](FullScreenAd& sender, const std::string& message) {
        if (&sender == appOpenLoading_.get()) {
            logDebug(kAppOpenLoadFailed + message);
            appOpenLoading_.reset();
        }
    };
    ad->LoadAd(world().system<Services>().adNetwork());
    appOpenLoading_ = std::move(ad);
}

void GoogleAdsManager::setTimeScale() {
    // The overlay has already put back the scale from before the ad; this sets the final one 0.5
    // game seconds later, which is 0.25 real seconds at a scale of 2.
    invoke(&GoogleAdsManager::SetTimeScaleWithDelay, kTimeScaleDelaySeconds,
           "SetTimeScaleWithDelay");
    RequestAppOpenAd();
}

// Works out the scale from the current screens instead of a saved value: 0 when the pause screen
// is up outside the splash scene, otherwise `kPlayingTimeScale`. A pause therefore outlasts an
// app-open ad shown over it.
void GoogleAdsManager::SetTimeScaleWithDelay() {
    Services& services = world().system<Services>();
    const AdScreens* screens = services.screens<AdScreens>();
    const bool pausedRun = world().scenes().activeSceneIndex() != kSplashSceneIndex &&
                           screens != nullptr && screens->isPauseScreenShowing();
    if (!pausedRun) {
        time().setTimeScale(kPlayingTimeScale);
        return;
    }
    time().setTimeScale(0.0f);
    const RunScreens* run = services.screens<RunScreens>();
    // Run screens and their HUD may both be absent; then only the time scale is set.
    if (GameplayUIHandler* hud = run != nullptr ? run->hud() : nullptr) {
        hud->moveSlider = false;
    }
}

void GoogleAdsManager::showAdLoadingScreen() {
    if (!AdLoadingScreen) {
        logWarning("ads: no ad-loading screen to show; set GoogleAdsManager.AdLoadingScreen");
        return;
    }
    AdLoadingScreen->setActive(true);
}

void GoogleAdsManager::hideAdLoadingScreen() {
    if (isAdLoadingScreenShowing()) {
        AdLoadingScreen->setActive(false);
    }
}

}  // namespace leap
