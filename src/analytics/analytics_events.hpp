#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analytics/analytics_facade.hpp"

// Every analytics identifier the game sends, exactly as the analytics service receives it.
namespace leap::events {

inline constexpr std::string_view kMainMenuClassicButton =
    "ButtonClickedEvents:MainMenuScreen:ClassicButton";
inline constexpr std::string_view kMainMenuInfiniteButton =
    "ButtonClickedEvents:MainMenuScreen:InfiniteButton";
inline constexpr std::string_view kEnvSelectionPlayButton =
    "ButtonClickedEvents:EnvSelectionScreen:PlayButton";
inline constexpr std::string_view kEnvSelectionHomeButton =
    "ButtonClickedEvents:EnvSelectionScreen:HomeButton";
inline constexpr std::string_view kGameplayPauseButton =
    "ButtonClickedEvents:GameplayScreen:PauseButton";
inline constexpr std::string_view kPauseResumeButton =
    "ButtonClickedEvents:PauseScreen:ResumeButton";
inline constexpr std::string_view kPauseRestartButton =
    "ButtonClickedEvents:PauseScreen:RestartButton";
inline constexpr std::string_view kPauseHomeButton = "ButtonClickedEvents:PauseScreen:HomeButton";
inline constexpr std::string_view kLevelCompleteNextButton =
    "ButtonClickedEvents:LevelCompleteScreen:NextButton";
inline constexpr std::string_view kLevelCompleteHomeButton =
    "ButtonClickedEvents:LevelCompleteScreen:HomeButton";
inline constexpr std::string_view kLevelCompleteDoubleRewardButton =
    "ButtonClickedEvents:LevelCompleteScreen:DoubleRewardButton";
inline constexpr std::string_view kGameOverRestartButton =
    "ButtonClickedEvents:GameOverScreen:RestartButton";
inline constexpr std::string_view kGameOverHomeButton =
    "ButtonClickedEvents:GameOverScreen:HomeButton";
inline constexpr std::string_view kGameOverAnotherChanceButton =
    "ButtonClickedEvents:GameOverScreen:AnotherChanceButton";
inline constexpr std::string_view kAdmobInitializeStart = "AdCustomEvents:AdmobInitialize:Start";
inline constexpr std::string_view kAdmobInitializeComplete =
    "AdCustomEvents:AdmobInitialize:Complete";
inline constexpr std::string_view kAdmobInitializeFailed = "AdCustomEvents:AdmobInitialize:Failed";
inline constexpr std::string_view kInterstitialAdLoadFailed =
    "AdCustomEvents:InterstitialAd:LoadFailed";
inline constexpr std::string_view kInterstitialAdShowComplete =
    "AdCustomEvents:InterstitialAd:ShowComplete";
inline constexpr std::string_view kRewardedAdLoadFailed = "AdCustomEvents:RewardedAd:LoadFailed";
inline constexpr std::string_view kRewardedAdShowComplete =
    "AdCustomEvents:RewardedAd:ShowComplete";
inline constexpr std::string_view kNativeAdRequest = "AdCustomEvents:NativeAd:Request";
inline constexpr std::string_view kNativeAdLoaded = "AdCustomEvents:NativeAd:Loaded";
inline constexpr std::string_view kNativeAdShow = "AdCustomEvents:NativeAd:Show";

/// Every design event identifier above.
inline constexpr std::array<std::string_view, 24> kDesignEvents = {
    kMainMenuClassicButton,
    kMainMenuInfiniteButton,
    kEnvSelectionPlayButton,
    kEnvSelectionHomeButton,
    kGameplayPauseButton,
    kPauseResumeButton,
    kPauseRestartButton,
    kPauseHomeButton,
    kLevelCompleteNextButton,
    kLevelCompleteHomeButton,
    kLevelCompleteDoubleRewardButton,
    kGameOverRestartButton,
    kGameOverHomeButton,
    kGameOverAnotherChanceButton,
    kAdmobInitializeStart,
    kAdmobInitializeComplete,
    kAdmobInitializeFailed,
    kInterstitialAdLoadFailed,
    kInterstitialAdShowComplete,
    kRewardedAdLoadFailed,
    kRewardedAdShowComplete,
    kNativeAdRequest,
    kNativeAdLoaded,
    kNativeAdShow,
};

/// First progression name of an Infinite run.
inline constexpr std::string_view kInfiniteMode = "Infinite_Mode";
/// Second progression name of every progression event.
inline constexpr std::string_view kLevelProgress = "Level_Progress";
/// Network label of every ad event.
inline constexpr std::string_view kAdNetwork = "admob";

/// First progression name of a Classic level, before its number.
inline constexpr std::string_view kLevelPrefix = "Level_";

/// One kind of progression event: its status and its first name ("Level_" followed by the
/// level number, or "Infinite_Mode").
struct ProgressionEventKind {
    ProgressionStatus status;
    std::string_view progression01;
};
/// Every progression event the game sends.
inline constexpr std::array<ProgressionEventKind, 4> kProgressionEvents = {{
    {ProgressionStatus::Start, kLevelPrefix},
    {ProgressionStatus::Start, kInfiniteMode},
    {ProgressionStatus::Complete, kLevelPrefix},
    {ProgressionStatus::Fail, kLevelPrefix},
}};

/// One kind of ad event: what happened to which kind of ad.
struct AdEventKind {
    AdEventAction action;
    AdEventType adType;
};
/// Every ad event the game sends, each with the network "admob" and the ad unit concerned.
inline constexpr std::array<AdEventKind, 11> kAdEvents = {{
    {AdEventAction::Request, AdEventType::Banner},
    {AdEventAction::Show, AdEventType::Banner},
    {AdEventAction::Request, AdEventType::Interstitial},
    {AdEventAction::Loaded, AdEventType::Interstitial},
    {AdEventAction::Show, AdEventType::Interstitial},
    {AdEventAction::FailedShow, AdEventType::Interstitial},
    {AdEventAction::Request, AdEventType::RewardedVideo},
    {AdEventAction::Loaded, AdEventType::RewardedVideo},
    {AdEventAction::Show, AdEventType::RewardedVideo},
    {AdEventAction::FailedShow, AdEventType::RewardedVideo},
    {AdEventAction::RewardReceived, AdEventType::RewardedVideo},
}};

/// First progression name of Classic level `levelNumber`: "Level_" and the plain number.
std::string levelProgression(int levelNumber);

}  // namespace leap::events
