/*
 * Carries the game from the splash to the main scene. start runs loading, which fills the first
 * part of the bar and then starts LoadLevel; that routine waits for canLoadNextScene, loads the
 * scene held back, and activates it after the closing ad step. The splash's native ad is handled
 * apart from this chain, through the SplashAdScreen calls, but shares the ad-free and
 * special-offer conditions with the closing ad.
 */
#include "menus/splash_screen_manager.hpp"

#include "core/ad_free.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "menus/addressable_manager.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/slider.hpp"

namespace leap {
namespace {

constexpr float kBarTolerance = 1e-4f;
constexpr float kProgressTolerance = 1e-4f;

// Changes only the height and keeps x and z; an unset object is skipped silently.
void setLocalY(const Ref<GameObject>& object, float y) {
    if (!object) {
        return;
    }
    Transform& transform = object->transform();
    Vec3 position = transform.localPosition();
    position.y = y;
    transform.setLocalPosition(position);
}

// Any non-empty offer type counts as an offer and holds back both the native ad and the
// interstitial.
bool holdsCloudSpecialOffer(const Services& services) {
    return !services.cloud().specialOfferType.empty();
}

}  // namespace

void SplashScreenManager::awake() {
    Singleton<SplashScreenManager>::awake();
    // The base call above has to settle which object is the instance first; a duplicate then
    // neither outlives its scene nor replaces the registered ad screen.
    if (&Instance(world()) == this) {
        world().dontDestroyOnLoad(gameObject());
        world().system<Services>().useScreens<SplashAdScreen>(*this);
    }
}

bool SplashScreenManager::isNativeAdShowing() const {
    // A panel that is active itself but sits under an inactive parent counts as not showing.
    return SplashScreenNativeAd && SplashScreenNativeAd->activeInHierarchy();
}

void SplashScreenManager::start() {
    startRoutine(loading());
}

Routine SplashScreenManager::loading() {
    if (!loadingBar) {
        logWarning("menu: the splash has no loading bar; set SplashScreenManager.loadingBar");
    } else if (loadingBar->maxValue() < kFullBar) {
        logWarning("menu: the splash bar's range ends below 10; set its maximum to 10");
    }
    // 75 steps of 0.12 fall short of 9 by a few millionths in single precision; the
    // tolerance keeps the fill at 75 steps. A bar whose range ends below the first part's
    // end stops there instead of waiting forever.
    while (loadingBar && loadingBar->value() < kFirstPartEnd - kBarTolerance &&
           loadingBar->value() < loadingBar->maxValue()) {
        // From an empty bar, 75 steps of 0.25 seconds make this part last about 18.75 seconds of
        // game time. Without a bar the loop is skipped and LoadLevel starts at once.
        loadingBar->setValue(loadingBar->value() + kFillStep);
        co_await waitForSeconds(kFillSeconds);
    }
    startRoutine(LoadLevel());
}

Routine SplashScreenManager::LoadLevel() {
    if (AddressableManager::Instance(world()).UILoaded == AddressableManager::kUIFailedToLoad) {
        // The routine ends after scheduling the popup, so the main scene is not loaded when the
        // art set failed.
        invoke(&SplashScreenManager::errorPopupShow, kErrorPopupDelaySeconds, "errorPopupShow");
        co_await nextFrame();
        co_return;
    }
    // There is no time limit here: the splash stays until allowNextScene is called or the flag is
    // set directly.
    while (!canLoadNextScene) {
        co_await waitForSeconds(kGoAheadPollSeconds);
    }
    sceneAO = world().scenes().loadSceneAsync(kMainSceneIndex);
    // Set right after the load starts, so that the scene cannot take over before the bar is full
    // and the ad step has run.
    sceneAO->allowSceneActivation = false;
    float previousProgress = 0.0f;
    while (!sceneAO->isDone) {
        const float progress = sceneAO->progress;
        if (loadingBar) {
            // Adds only the growth since the last frame, on top of the first part: progress from 0
            // to 0.9 moves the bar from 9 to 9.9, and the held-back branch then sets it to 10.
            loadingBar->setValue(loadingBar->value() + (progress - previousProgress));
        }
        previousProgress = progress;
        // The engine's held-back progress can land a rounding step below 0.9.
        if (progress >= kHeldBackProgress - kProgressTolerance) {
            if (loadingBar) {
                loadingBar->setValue(kFullBar);
            }
            // Can run on several frames until the load reports done; loadAdOnce keeps the
            // interstitial to one.
            endOfSplashAd();
            sceneAO->allowSceneActivation = true;
        }
        co_await nextFrame();
    }
}

void SplashScreenManager::endOfSplashAd() {
    if (loadAdOnce || isAdFree(PrefStore::of(world())) ||
        holdsCloudSpecialOffer(world().system<Services>())) {
        return;
    }
    Services& services = world().system<Services>();
    CloudManager& switches = services.cloud();
    if (switches.canPlayAd_AutoAtEnd_SplashScreen) {
        services.ads().showInterstitial();
    }
    switches.updateAdBooleans();
    // Set even when the switch kept the ad from showing, so the switches are also refreshed only
    // once from here.
    loadAdOnce = true;
}

void SplashScreenManager::ShowSplashScreenNativeAd() {
    // Hides a panel that is already open too, for a player who became ad-free or received an offer
    // in the meantime.
    if (isAdFree(PrefStore::of(world())) || holdsCloudSpecialOffer(world().system<Services>())) {
        if (SplashScreenNativeAd) {
            SplashScreenNativeAd->setActive(false);
        }
        return;
    }
    Services& services = world().system<Services>();
    CloudManager& switches = services.cloud();
    AdManager& ads = services.ads();
    if (!switches.canPlayNativeAd_SplashScreen) {
        if (SplashScreenNativeAd) {
            SplashScreenNativeAd->setActive(false);
        }
    } else if (ads.nativeLoaded) {
        if (SplashScreenNativeAd) {
            SplashScreenNativeAd->setActive(true);
            ads.showNativeAd(*SplashScreenNativeAd);
            // These are absolute heights, not offsets, so a repeated call leaves the layout where
            // it is.
            setLocalY(loadingText, -749.0001f);
            setLocalY(loadingAssetsText, -749.0001f);
            if (loadingBar) {
                setLocalY(Ref<GameObject>(loadingBar->gameObject()), -815.0f);
            }
            setLocalY(CharacterImage, 203.0f);
            setLocalY(GameTitle, 700.8f);
        } else {
            logWarning(
                "menu: no splash native-ad panel; set SplashScreenManager.SplashScreenNativeAd");
        }
    } else {
        // Only asks for an ad: the panel stays as it is, and a later call has to show the ad once
        // it has loaded.
        ads.requestForNewNativeAd();
    }
    // Refreshed after the decision, so this call keeps to the switch value it read.
    switches.updateAdBooleans();
}

void SplashScreenManager::errorPopupShow() {
    if (!internetErrorPopup) {
        logWarning("menu: no splash error popup; set SplashScreenManager.internetErrorPopup");
        return;
    }
    internetErrorPopup->setActive(true);
}

void SplashScreenManager::onClickOKOnErrorPopup() {
    world().system<Application>().quit();
}

}  // namespace leap
