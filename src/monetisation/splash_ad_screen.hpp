#pragma once

namespace leap {

/// What the ad managers and the purchase listener ask of the splash screen: its native-ad
/// panel, and the go-ahead to load the main scene. The splash's manager implements it and
/// binds it in the world's services (`Services::screens<SplashAdScreen>`) when it becomes
/// the live instance.
class SplashAdScreen {
public:
    SplashAdScreen() = default;
    SplashAdScreen(const SplashAdScreen&) = delete;
    SplashAdScreen& operator=(const SplashAdScreen&) = delete;
    virtual ~SplashAdScreen() = default;

    /// True while the splash's native-ad panel is showing.
    virtual bool isNativeAdShowing() const = 0;
    /// Shows the splash's native-ad panel with the loaded native ad.
    virtual void ShowSplashScreenNativeAd() = 0;
    /// The purchase store answered or gave up: the splash may load the main scene.
    virtual void allowNextScene() = 0;
};

}  // namespace leap
