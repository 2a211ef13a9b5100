#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Every key of the saved data, spelled exactly as stored (case, blanks and misspellings
// included), with the read defaults that are not 0 or the empty text.
namespace leap::keys {

inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kGems = "Gems";
inline constexpr std::string_view kLevelNumber = "LevelNumber";
inline constexpr std::string_view kDifficultyNumber = "DifficultyNumber";
inline constexpr std::string_view kMaxDistanceCovered = "MaxDistanceCovered";
inline constexpr std::string_view kEnv2 = "Env2";
inline constexpr std::string_view kEnv3 = "Env3";
inline constexpr std::string_view kParabolaCount = "ParabolaCount";
inline constexpr std::string_view kShieldCount = "ShieldCount";
inline constexpr std::string_view kInvincibilityCount = "InvincibilityCount";
inline constexpr std::string_view kParabolaPowerupUpgrade = "ParabolaPowerupUpgrade";
inline constexpr std::string_view kShieldPowerupUpgrade = "ShieldPowerupUpgrade";
inline constexpr std::string_view kInvincibilityPowerupUpgrade = "InvincibilityPowerupUpgrade";
inline constexpr std::string_view kFreePowerupsGiven = "FreePowerupsGiven";
inline constexpr std::string_view kSelectedCharacter = "SelectedCharacter";
inline constexpr std::string_view kBuyAllPlayers = "BuyAllPlayers";
inline constexpr std::string_view kLevelsCompletedToday = "LevelsCompletedToday";
inline constexpr std::string_view kCoinsSpentToday = "CoinsSpentToday";
inline constexpr std::string_view kGemsSpentToday = "GemsSpentToday";
inline constexpr std::string_view kPowerupsUsedToday = "PowerupsUsedToday";
inline constexpr std::string_view kAdsWatchedToday = "AdsWatchedToday";
inline constexpr std::string_view kJumpsDoneToday = "JumpsDoneToday";
inline constexpr std::string_view kDiedToday = "DiedToday";
inline constexpr std::string_view kDailyMissionStartTime = "DailyMissionStartTime";
inline constexpr std::string_view kLastTimeClicked = "LastTimeClicked";
inline constexpr std::string_view kRewardCollected = "RewardCollected";
inline constexpr std::string_view kSelectedReward = "SelectedReward";
inline constexpr std::string_view kPlayerRewarded = "PlayerRewarded";
inline constexpr std::string_view kEventClosingDate = "EventClosingDate";
inline constexpr std::string_view kEventId = "EventId";
inline constexpr std::string_view kIsScoreCleared = "isScoreCleared";
/// The place (1 to 3) won in a closed event whose reward was shown but not yet collected;
/// 0 when there is none.
inline constexpr std::string_view kPendingEventReward = "PendingEventReward";
inline constexpr std::string_view kAdsRemoved = "AdsRemoved";
inline constexpr std::string_view kSpecialOffer = "SpecialOffer";
inline constexpr std::string_view kSpecialOfferStartTime = "SpecialOfferStartTime";
inline constexpr std::string_view kIsMusicOn = "isMusicOn";
inline constexpr std::string_view kIsSoundOn = "isSoundOn";
inline constexpr std::string_view kGameMusic = "Game Music";
inline constexpr std::string_view kIsTutorialShown = "isTutorialShown";

/// The daily counters: they count from the start of the current mission period.
inline constexpr std::array<std::string_view, 7> kDailyCounters = {
    kLevelsCompletedToday, kCoinsSpentToday, kGemsSpentToday, kPowerupsUsedToday,
    kAdsWatchedToday,      kJumpsDoneToday,  kDiedToday};

inline constexpr std::int32_t kLevelNumberDefault = 1;
inline constexpr std::int32_t kDifficultyNumberDefault = 1;
/// Read default of every powerup upgrade key.
inline constexpr std::int32_t kPowerupUpgradeDefault = 1;
/// No daily-reward card chosen yet.
inline constexpr std::int32_t kSelectedRewardDefault = -1;
inline constexpr std::int32_t kIsMusicOnDefault = 1;
inline constexpr std::int32_t kIsSoundOnDefault = 1;
inline constexpr std::string_view kGameMusicDefault = "true";

/// Texts of the character flags and of "Game Music".
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";
/// Read default of a character flag.
inline constexpr std::string_view kCharacterFlagDefault = kFalse;

/// Characters 1 to 8 have an ownership flag; character 0 is always owned and has none.
inline constexpr int kFirstFlaggedCharacter = 1;
inline constexpr int kLastCharacter = 8;

/// The ownership flag of character 1 to 8: its index as text ("1" … "8").
std::string characterFlag(int characterIndex);
/// "AdsWatched" + character index: rewarded ads watched towards that character.
std::string adsWatched(int characterIndex);
/// "TodayMission" + slot: the 1-based mission index in that slot, 0 for none.
std::string todayMission(int slot);
/// "RewardRecieved" + missionID: the mission's reward was claimed this period.
std::string rewardRecieved(int missionID);
/// "IsRewardeClaimed" + level number: that level-progress reward was claimed.
std::string isRewardeClaimed(int levelNumber);
/// "PurchaseGrant" + a store transaction identifier: how far the grant of that purchase
/// went, so a purchase the store delivers again is granted once ("granting:<balance
/// before>" while it is written, "granted" once it is).
std::string purchaseGrant(std::string_view transactionId);

}  // namespace leap::keys
