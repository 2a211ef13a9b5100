#pragma once

#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;

/// The requests the menus make of the main ad network (interstitial, native ad, banner)
/// and its ad-loading screen, which covers the game while a requested full-screen ad is
/// still loading.
class MainAdNetwork {
public:
    MainAdNetwork() = default;
    MainAdNetwork(const MainAdNetwork&) = delete;
    MainAdNetwork& operator=(const MainAdNetwork&) = delete;
    virtual ~MainAdNetwork() = default;

    /// Shown while a full-screen ad is loading; empty when the network has none.
    Ref<GameObject> AdLoadingScreen;

    /// Starts loading the interstitial of `slot`; returns at once.
    virtual void RequestInterstitial(int slot) = 0;
    /// Starts loading a native ad; returns at once.
    virtual void RequestNativeAd() = 0;
    /// Starts loading and showing the banner; returns at once.
    virtual void RequestBanner() = 0;
    /// Removes the banner on show, if any.
    virtual void destroyBanner() = 0;

    /// True while `AdLoadingScreen` is up.
    bool isAdLoadingScreenShowing() const;
};

/// The ad network of a game without ads: nothing is ever requested or shown, and no ad
/// ever covers the screen.
class NoAdNetwork final : public MainAdNetwork {
public:
    void RequestInterstitial(int /*slot*/) override {}
    void RequestNativeAd() override {}
    void RequestBanner() override {}
    void destroyBanner() override {}
};

/// The installed ad network; the built-in one without ads until another is installed.
MainAdNetwork& mainAdNetwork();
/// Sends later calls to `network`, which the caller keeps alive until it installs another
/// one or calls `useNoAdNetwork`.
void useMainAdNetwork(MainAdNetwork& network);
/// Back to the built-in network without ads.
void useNoAdNetwork();

}  // namespace leap
