#pragma once

#include <array>
#include <string_view>

namespace leap::cloud {

inline constexpr std::string_view kInterstitialSwitchNode = "InterstitialAdBooleans";
inline constexpr std::string_view kNativeSwitchNode = "NativeAdBooleans";

/// One remote ad switch: its node and its key, as the game reads them.
struct SwitchKey {
    std::string_view node;
    std::string_view key;
};

/// The 21 switches in the order the game refreshes them. The play button's switch keeps
/// the key named after the environment selection screen.
inline constexpr std::array<SwitchKey, 21> kSwitchKeys{{
    {kInterstitialSwitchNode, "InterstitialAd_AutoAtEnd_SplashScreen"},
    {kInterstitialSwitchNode, "InterstitialAd_PlayButton_EnvironmentSelectionScreen"},
    {kInterstitialSwitchNode, "InterstitialAd_HomeButton_PauseScreen"},
    {kInterstitialSwitchNode, "InterstitialAd_HomeButton_LevelCompleteScreen"},
    {kInterstitialSwitchNode, "InterstitialAd_HomeButton_LevelFailScreen"},
    {kInterstitialSwitchNode, "InterstitialAd_NextLevelButton_LevelCompleteScreen"},
    {kInterstitialSwitchNode, "InterstitialAd_RestartButton_LevelFailScreen"},
    {kInterstitialSwitchNode, "InterstitialAd_RestartButton_PauseScreen"},
    {kNativeSwitchNode, "NativeAd_SplashScreen"},
    {kNativeSwitchNode, "NativeAd_MainMenuScreen"},
    {kNativeSwitchNode, "NativeAd_ShopScreen"},
    {kNativeSwitchNode, "NativeAd_SettingsScreen"},
    {kNativeSwitchNode, "NativeAd_PowerupsScreen"},
    {kNativeSwitchNode, "NativeAd_CharacterSelectionScreen"},
    {kNativeSwitchNode, "NativeAd_EnvironmentSelectionScreen"},
    {kNativeSwitchNode, "NativeAd_DailyRewardsScreen"},
    {kNativeSwitchNode, "NativeAd_LoadingScreen"},
    {kNativeSwitchNode, "NativeAd_PauseScreen"},
    {kNativeSwitchNode, "NativeAd_LevelCompleteScreen"},
    {kNativeSwitchNode, "NativeAd_LevelFailScreen"},
    {kNativeSwitchNode, "NativeAd_ExitConfirmationScreen"},
}};

/// True for the two nodes that hold switches.
inline bool isSwitchNode(std::string_view node) {
    return node == kInterstitialSwitchNode || node == kNativeSwitchNode;
}

/// True when `key` is one of the switches of `node`.
inline bool isSwitchKey(std::string_view node, std::string_view key) {
    for (const SwitchKey& known : kSwitchKeys) {
        if (known.node == node && known.key == key) {
            return true;
        }
    }
    return false;
}

}  // namespace leap::cloud
