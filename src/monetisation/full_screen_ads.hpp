#pragma once

namespace leap {

/// The full-screen ads of the main ad network: a rewarded ad, whose grant is made by the
/// network's reward callback only once it was watched to the end, and an interstitial.
class FullScreenAds {
public:
    FullScreenAds() = default;
    FullScreenAds(const FullScreenAds&) = delete;
    FullScreenAds& operator=(const FullScreenAds&) = delete;
    virtual ~FullScreenAds() = default;

    virtual void showRewarded() = 0;
    virtual void showInterstitial() = 0;
};

/// The full-screen ads of a game without an ad network: none is ever available, so nothing
/// is shown and a rewarded ad never grants anything.
class NoFullScreenAds final : public FullScreenAds {
public:
    void showRewarded() override;
    void showInterstitial() override;
};

/// The installed ads; the built-in ones without ads until another is installed.
FullScreenAds& fullScreenAds();
/// Sends later calls to `ads`, which the caller keeps alive until it installs others or
/// calls `useNoFullScreenAds`.
void useFullScreenAds(FullScreenAds& ads);
/// Back to the built-in state without ads.
void useNoFullScreenAds();

}  // namespace leap
