#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// Both main-menu variants, "MainMenu" and "MainMenuWithNativeAd" under the canvas, wired
/// to `menu` (the variants, the special-offer buttons and the image slots). Both start
/// hidden; the menus' start shows one.
///
/// Paths under Canvas/MainMenu (the same under Canvas/MainMenuWithNativeAd):
///   StaticBG, Beams, Title, Character, SettingsButton, ShopButton,
///   CoinBar/CoinsText, CoinBar/PlusButton, GemBar/GemsText, GemBar/PlusButton,
///   PlayButton (Classic: picks the mode and opens the character selection),
///   InfiniteButton (Infinite, the same way; not interactable until level 6) with its lock
///   notice InfiniteButton/InfiniteLock, CharacterButton, DailyRewardsButton,
///   DailyMissionsButton, ProgressRewardsButton (GoldCrown, SilverCrown, LevelText,
///   RewardImage, RewardAmount, NoticeMark), PowerupsButton, LeaderboardButton,
///   TutorialButton, FreeCoinsButton, RemoveAdsButton, SpecialOfferButton (Shine).
/// The native-ad variant also has NativeAdPanel.
void buildMainMenus(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
