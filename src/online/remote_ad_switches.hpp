#pragma once

namespace leap {

/// The remote on/off switch of every ad placement, read by the placements right before they
/// show an ad, and the refresh that re-reads them all in the background. A switch read now
/// reflects the last refresh that completed; a refresh started now applies from the next
/// placement on.
class RemoteAdSwitches {
public:
    RemoteAdSwitches() = default;
    RemoteAdSwitches(const RemoteAdSwitches&) = delete;
    RemoteAdSwitches& operator=(const RemoteAdSwitches&) = delete;
    virtual ~RemoteAdSwitches() = default;

    bool canPlayAd_AutoAtEnd_SplashScreen = false;
    bool canPlayAd_PlayButton_MainMenuScreen = false;
    bool canPlayAd_HomeButton_PauseScreen = false;
    bool canPlayAd_HomeButton_LevelCompleteScreen = false;
    bool canPlayAd_HomeButton_LevelFailScreen = false;
    bool canPlayAd_NextLevelButton_LevelCompleteScreen = false;
    bool canPlayAd_RestartButton_PauseScreen = false;
    bool canPlayAd_RestartButton_LevelFailScreen = false;
    bool canPlayNativeAd_SplashScreen = false;
    bool canPlayNativeAd_MainMenuScreen = false;
    bool canPlayNativeAd_ShopScreen = false;
    bool canPlayNativeAd_SettingsScreen = false;
    bool canPlayNativeAd_PowerupsScreen = false;
    bool canPlayNativeAd_CharacterSelectionScreen = false;
    bool canPlayNativeAd_DailyRewardScreen = false;
    bool canPlayNativeAd_EnvironmentSelectionScreen = false;
    bool canPlayNativeAd_LoadingScreen = false;
    bool canPlayNativeAd_PauseScreen = false;
    bool canPlayNativeAd_LevelCompleteScreen = false;
    bool canPlayNativeAd_LevelFailScreen = false;
    bool canPlayNativeAd_ExitConfirmationScreen = false;

    /// Starts re-reading every switch and returns at once.
    virtual void updateAdBooleans() = 0;
};

/// The switches of a game that has no cloud database to read them from: every switch stays
/// off and a refresh has nothing to read, so every placement stays off.
class OfflineAdSwitches final : public RemoteAdSwitches {
public:
    void updateAdBooleans() override {}
};

/// The installed switches; the built-in offline ones until something else is installed.
RemoteAdSwitches& remoteAdSwitches();
/// Sends later reads and refreshes to `switches`, which the caller keeps alive until it
/// installs others or calls `useOfflineAdSwitches`.
void useRemoteAdSwitches(RemoteAdSwitches& switches);
/// Back to the built-in offline switches (all off).
void useOfflineAdSwitches();

}  // namespace leap
