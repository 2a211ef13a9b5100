#pragma once

#include <memory>

#include "core/singleton.hpp"
#include "monetisation/splash_ad_screen.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class GameObject;
class Slider;
struct AsyncOperation;

/// The splash scene's manager: fills the splash bar while the services start, then loads
/// the main scene in the background, may show one interstitial at the end, and lets the
/// main scene replace the splash. When the art set did not load it shows an error popup
/// whose only button quits. It survives scene loads.
class SplashScreenManager final : public Singleton<SplashScreenManager>, public SplashAdScreen {
public:
    /// Build index of the main scene.
    static constexpr int kMainSceneIndex = 1;
    /// Bar value where the first part ends and the main scene's load begins.
    static constexpr float kFirstPartEnd = 9.0f;
    /// Bar value once the main scene waits for activation; the bar's range must reach it.
    static constexpr float kFullBar = 10.0f;
    /// The first part adds `kFillStep` every `kFillSeconds` of game time.
    static constexpr float kFillStep = 0.12f;
    static constexpr float kFillSeconds = 0.25f;
    /// Game seconds between finding the art set missing and showing the error popup.
    static constexpr float kErrorPopupDelaySeconds = 2.0f;
    /// Game seconds between looks at `canLoadNextScene`.
    static constexpr float kGoAheadPollSeconds = 0.1f;
    /// Progress of a held-back scene load that waits for activation.
    static constexpr float kHeldBackProgress = 0.9f;

    Ref<Slider> loadingBar;
    Ref<GameObject> internetErrorPopup;
    /// Set by the purchase listener once the store has initialised or its wait ran out.
    bool canLoadNextScene = false;
    Ref<GameObject> GameTitle;
    Ref<GameObject> CharacterImage;
    Ref<GameObject> loadingText;
    Ref<GameObject> loadingAssetsText;
    /// The splash's native-ad panel (an object carrying a NativeAdDisplay).
    Ref<GameObject> SplashScreenNativeAd;

    /// Becomes the instance, survives scene loads and answers the ads as their splash
    /// screen, or removes its object.
    void awake() override;
    /// Starts `loading`.
    void start() override;

    /// Shows a freshly loaded native ad on the splash, moving the splash elements to make
    /// room, unless the player is ad-free, holds a special offer in the cloud profile or the
    /// splash's native-ad switch is off.
    void ShowSplashScreenNativeAd() override;
    /// True while `SplashScreenNativeAd` is showing.
    bool isNativeAdShowing() const override;
    /// Sets `canLoadNextScene`.
    void allowNextScene() override { canLoadNextScene = true; }
    void errorPopupShow();
    /// Quits the game.
    void onClickOKOnErrorPopup();

    /// The first part of the bar: `kFillStep` every `kFillSeconds` until `kFirstPartEnd`,
    /// then `LoadLevel`.
    Routine loading();
    /// The error popup when the art set did not load; otherwise the wait for
    /// `canLoadNextScene`, the held-back load of the main scene with the bar following its
    /// progress, and at 0.9 the full bar, the end-of-splash interstitial and the activation.
    Routine LoadLevel();

private:
    void endOfSplashAd();

    std::shared_ptr<AsyncOperation> sceneAO;
    bool loadAdOnce = false;
};

}  // namespace leap
