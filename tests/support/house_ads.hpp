#pragma once

#include "monetisation/full_screen_ad_overlay.hpp"
#include "monetisation/google_ads_manager.hpp"
#include "support/game_harness.hpp"

// Steps of a player meeting the game's real ads on the house ad network, for harnesses made
// with `GameHarness::withHouseAds`.
namespace leap::test {

inline constexpr const char* kAdOverlay = "AdsCanvas/FullScreenAd";
inline constexpr const char* kAdCloseButton = "AdsCanvas/FullScreenAd/CloseButton";
inline constexpr const char* kAdContinueButton = "AdsCanvas/FullScreenAd/ContinueButton";
inline constexpr const char* kAdLoadingScreen = "AdsCanvas/AdLoadingScreen";
/// Frames to wait for anything the network does at its content settings.
inline constexpr int kAdFramesAllowed = 1800;

inline GoogleAdsManager& adsManager(GameHarness& game) {
    return GoogleAdsManager::Instance(game.world());
}

inline FullScreenAdOverlay& adOverlay(GameHarness& game) {
    return *game.find(kAdOverlay)->getComponent<FullScreenAdOverlay>();
}

/// Runs until the network has started and its rewarded ad has arrived.
inline bool waitForRewardedAd(GameHarness& game) {
    return game.frameUntil(
        [&game] {
            return GoogleAdsManager::exists(game.world()) && adsManager(game).rewarded &&
                   adsManager(game).rewarded->IsLoaded();
        },
        kAdFramesAllowed);
}

/// Runs until every interstitial slot holds a loaded ad.
inline bool waitForInterstitials(GameHarness& game) {
    return game.frameUntil(
        [&game] {
            if (!GoogleAdsManager::exists(game.world()) || adsManager(game).interstitial.empty()) {
                return false;
            }
            for (const auto& slot : adsManager(game).interstitial) {
                if (!slot || !slot->IsLoaded()) {
                    return false;
                }
            }
            return true;
        },
        kAdFramesAllowed);
}

/// With a rewarded ad on show: lets it play to its end, closes it and waits out the grant's
/// delay; false when no rewarded ad was on show or it did not end.
inline bool watchRewardedAdToTheEnd(GameHarness& game) {
    if (!game.isShown(kAdOverlay)) {
        return false;
    }
    FullScreenAdOverlay& overlay = adOverlay(game);
    if (!game.frameUntil([&overlay] { return overlay.rewardEarned(); }, kAdFramesAllowed) ||
        !game.press(kAdCloseButton)) {
        return false;
    }
    return game.gameSeconds(GoogleAdsManager::kRewardDelaySeconds + 0.05);
}

}  // namespace leap::test
