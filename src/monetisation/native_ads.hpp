#pragma once

namespace leap {

class GameObject;

/// The native-ad state of the main ad network as the screens see it: whether a fresh ad is
/// waiting, binding it to a panel, and asking for the next one.
class NativeAds {
public:
    NativeAds() = default;
    NativeAds(const NativeAds&) = delete;
    NativeAds& operator=(const NativeAds&) = delete;
    virtual ~NativeAds() = default;

    /// A native ad is loaded and not yet bound to a panel.
    bool nativeLoaded = false;

    /// Binds the loaded ad to `nativePanel` (an object carrying a NativeAdDisplay); the
    /// panel is drawn on a later frame and `nativeLoaded` turns false.
    virtual void showNativeAd(GameObject& nativePanel) = 0;
    /// Forgets the bound panel and starts loading a new ad.
    virtual void requestForNewNativeAd() = 0;
};

/// The native ads of a game without an ad network: no ad ever loads, so `nativeLoaded`
/// stays false and a request has nothing to ask.
class NoNativeAds final : public NativeAds {
public:
    void showNativeAd(GameObject& /*nativePanel*/) override {}
    void requestForNewNativeAd() override {}
};

/// The installed native-ad state; the built-in one without ads until another is installed.
NativeAds& nativeAds();
/// Sends later calls to `ads`, which the caller keeps alive until it installs another one
/// or calls `useNoNativeAds`.
void useNativeAds(NativeAds& ads);
/// Back to the built-in state without native ads.
void useNoNativeAds();

}  // namespace leap
