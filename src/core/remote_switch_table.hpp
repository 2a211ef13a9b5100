#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The one list of remote ad switches, shared by the game and the cloud service: the game
// declares a field per row and refreshes the rows in this order; the service seeds and
// accepts exactly these paths. A new switch is one row here plus the placement that reads
// its field. This header needs nothing but the standard library, so the service can
// include it.
//
// LEAPLING_REMOTE_SWITCHES(ROW) calls ROW(node, key, field) once per switch: the switch is
// read at "<node>/<key>" in the cloud database and held in the cloud manager's bool `field`.
// The play button's switch has always been stored under the environment selection screen's
// name, where the play button sits.
#define LEAPLING_REMOTE_SWITCHES(ROW)                                                        \
    ROW(InterstitialAdBooleans, InterstitialAd_AutoAtEnd_SplashScreen,                       \
        canPlayAd_AutoAtEnd_SplashScreen)                                                    \
    ROW(InterstitialAdBooleans, InterstitialAd_PlayButton_EnvironmentSelectionScreen,        \
        canPlayAd_PlayButton_MainMenuScreen)                                                 \
    ROW(InterstitialAdBooleans, InterstitialAd_HomeButton_PauseScreen,                       \
        canPlayAd_HomeButton_PauseScreen)                                                    \
    ROW(InterstitialAdBooleans, InterstitialAd_HomeButton_LevelCompleteScreen,               \
        canPlayAd_HomeButton_LevelCompleteScreen)                                            \
    ROW(InterstitialAdBooleans, InterstitialAd_HomeButton_LevelFailScreen,                   \
        canPlayAd_HomeButton_LevelFailScreen)                                                \
    ROW(InterstitialAdBooleans, InterstitialAd_NextLevelButton_LevelCompleteScreen,          \
        canPlayAd_NextLevelButton_LevelCompleteScreen)                                       \
    ROW(InterstitialAdBooleans, InterstitialAd_RestartButton_LevelFailScreen,                \
        canPlayAd_RestartButton_LevelFailScreen)                                             \
    ROW(InterstitialAdBooleans, InterstitialAd_RestartButton_PauseScreen,                    \
        canPlayAd_RestartButton_PauseScreen)                                                 \
    ROW(NativeAdBooleans, NativeAd_SplashScreen, canPlayNativeAd_SplashScreen)               \
    ROW(NativeAdBooleans, NativeAd_MainMenuScreen, canPlayNativeAd_MainMenuScreen)           \
    ROW(NativeAdBooleans, NativeAd_ShopScreen, canPlayNativeAd_ShopScreen)                   \
    ROW(NativeAdBooleans, NativeAd_SettingsScreen, canPlayNativeAd_SettingsScreen)           \
    ROW(NativeAdBooleans, NativeAd_PowerupsScreen, canPlayNativeAd_PowerupsScreen)           \
    ROW(NativeAdBooleans, NativeAd_CharacterSelectionScreen,                                 \
        canPlayNativeAd_CharacterSelectionScreen)                                            \
    ROW(NativeAdBooleans, NativeAd_EnvironmentSelectionScreen,                               \
        canPlayNativeAd_EnvironmentSelectionScreen)                                          \
    ROW(NativeAdBooleans, NativeAd_DailyRewardsScreen, canPlayNativeAd_DailyRewardScreen)    \
    ROW(NativeAdBooleans, NativeAd_LoadingScreen, canPlayNativeAd_LoadingScreen)             \
    ROW(NativeAdBooleans, NativeAd_PauseScreen, canPlayNativeAd_PauseScreen)                 \
    ROW(NativeAdBooleans, NativeAd_LevelCompleteScreen, canPlayNativeAd_LevelCompleteScreen) \
    ROW(NativeAdBooleans, NativeAd_LevelFailScreen, canPlayNativeAd_LevelFailScreen)         \
    ROW(NativeAdBooleans, NativeAd_ExitConfirmationScreen, canPlayNativeAd_ExitConfirmationScreen)

namespace leap {

/// One remote ad switch as text: where the cloud database holds it, and the name of the
/// cloud manager's field that holds it in the game (the operator's and the scripts' name).
struct RemoteSwitch {
    std::string_view node;
    std::string_view key;
    std::string_view field;
};

#define LEAPLING_REMOTE_SWITCH_TEXT(node, key, field) RemoteSwitch{#node, #key, #field},
/// Every switch, in the order the game refreshes them.
inline constexpr std::array kRemoteSwitches{LEAPLING_REMOTE_SWITCHES(LEAPLING_REMOTE_SWITCH_TEXT)};
#undef LEAPLING_REMOTE_SWITCH_TEXT

/// True for a node that holds switches ("InterstitialAdBooleans", "NativeAdBooleans").
constexpr bool isRemoteSwitchNode(std::string_view node) {
    for (const RemoteSwitch& row : kRemoteSwitches) {
        if (row.node == node) {
            return true;
        }
    }
    return false;
}

/// True when `key` is one of the switches of `node`.
constexpr bool isRemoteSwitch(std::string_view node, std::string_view key) {
    for (const RemoteSwitch& row : kRemoteSwitches) {
        if (row.node == node && row.key == key) {
            return true;
        }
    }
    return false;
}

}  // namespace leap
