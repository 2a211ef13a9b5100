#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace leap {

/// The cloud manager as the rest of the game reaches it (`Services::cloud`): the sign-in
/// state, the pushes of new totals to the cloud profile, the merge of the local saved data
/// with the cloud copies fetched at the last sign-in, the special-offer fields of the
/// profile, and the remote on/off switch of every ad placement. Each push starts a cloud
/// write and returns without waiting; a push carries the full new value, never a
/// difference. Frame-loop thread only.
class CloudManager {
public:
    CloudManager() = default;
    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;
    virtual ~CloudManager() = default;

    // The remote switches, read by the placements right before they show an ad. A switch
    // read now reflects the last refresh that completed.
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

    /// The special-offer type of the cloud profile as last read: "Weekly", "Monthly",
    /// "Yearly", or empty for none. It can show an offer the local saved data does not know.
    std::string specialOfferType;

    /// True while the player is signed in to the cloud profile.
    virtual bool isSignedIn() const = 0;
    virtual void UpdateCoins(std::int32_t coins) = 0;
    virtual void UpdateGems(std::int32_t gems) = 0;
    /// `powerupName` is the kind's cloud name ("precision", "shield", "invincibility").
    virtual void UpdatePowerupCount(std::string_view powerupName, std::int32_t count) = 0;
    /// `powerupName` as for `UpdatePowerupCount`; `upgradeLevel` from 1.
    virtual void UpdatePowerupUpgradeLevel(std::string_view powerupName,
                                           std::int32_t upgradeLevel) = 0;
    /// Marks character `characterNumber` (1–8) owned or not.
    virtual void UpdateCharacters(std::int32_t characterNumber, bool isUnlock) = 0;
    /// The player's best Infinite distance, as the leaderboard score.
    virtual void updateScoreFunc(std::int32_t score) = 0;
    /// Writes the special-offer type text ("Weekly", "Monthly", "Yearly" or empty).
    virtual void UpdateSpecialOfferType(std::string_view type) = 0;
    /// Writes the special-offer start moment (a tick text, or empty).
    virtual void UpdateSpecialOfferStartTime(std::string_view startTime) = 0;
    /// Merges the local saved data with the cloud copies, the higher value winning; called
    /// only while signed in. Pushes are started, not awaited.
    virtual void reconcileWithLocal() = 0;
    /// Starts re-reading every remote switch and returns at once; a refresh started now
    /// applies from the next placement on.
    virtual void updateAdBooleans() = 0;
};

/// The cloud manager of a game with no cloud service: never signed in, so nothing is merged
/// or pushed and the local saved data is the only copy; no cloud offer; every remote switch
/// stays off and a refresh has nothing to read.
class OfflineCloudManager final : public CloudManager {
public:
    bool isSignedIn() const override { return false; }
    void UpdateCoins(std::int32_t /*coins*/) override {}
    void UpdateGems(std::int32_t /*gems*/) override {}
    void UpdatePowerupCount(std::string_view /*powerupName*/, std::int32_t /*count*/) override {}
    void UpdatePowerupUpgradeLevel(std::string_view /*powerupName*/,
                                   std::int32_t /*upgradeLevel*/) override {}
    void UpdateCharacters(std::int32_t /*characterNumber*/, bool /*isUnlock*/) override {}
    void updateScoreFunc(std::int32_t /*score*/) override {}
    void UpdateSpecialOfferType(std::string_view /*type*/) override {}
    void UpdateSpecialOfferStartTime(std::string_view /*startTime*/) override {}
    void reconcileWithLocal() override {}
    void updateAdBooleans() override {}
};

}  // namespace leap
