#pragma once

#include <vector>

#include "menus/screen_variants.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

// A forward declaration is enough because the handles are only stored here; code that reaches into
// an image, as showPoseAndStopMusic does with setSprite, includes platform/ui/image.hpp itself.
class Image;

/// The pictures of a native-ad panel that take their art from the interface art: its "AD"
/// mark, its card and its call-to-action button. Set on a native-ad variant only.
struct NativeAdImages {
    Ref<Image> ImageOfAd;
    Ref<Image> NativeAdBG;
    Ref<Image> NativeAdButton;
};

/// The slots of one main-menu variant.
struct MainMenuImages : NativeAdImages {
    Ref<Image> Title;
    Ref<Image> Beams;
    Ref<Image> SettingsButton;
    Ref<Image> ShopButton;
    Ref<Image> GemBar;
    Ref<Image> CoinBar;
    std::vector<Ref<Image>> PlusButtons;
    Ref<Image> FreeCoinsButton;
    Ref<Image> RemoveAdsButton;
    Ref<Image> Character;
    Ref<Image> CharacterButton;
    Ref<Image> PlayButton;
    Ref<Image> InfinitePlayButton;
    Ref<Image> DailyRewardsButton;
    Ref<Image> DailyRewardsButtonEffect;
    Ref<Image> TutorialButton;
    Ref<Image> PowerupsButton;
    Ref<Image> SpecialOfferButton;
    Ref<Image> SpecialOfferButtonShine;
    Ref<Image> DailyMissionsButton;
    Ref<Image> ProgressRewardsButton;
    Ref<Image> LeaderboardButton;
};

/// The slots of one settings variant.
struct SettingsScreenImages : NativeAdImages {
    Ref<Image> BG;
    Ref<Image> Panel;
    Ref<Image> CloseButton;
    Ref<Image> MusicOn;
    Ref<Image> MusicOff;
    Ref<Image> SFXOn;
    Ref<Image> SFXOff;
};

/// The slots of one shop variant.
struct ShopScreenImages : NativeAdImages {
    Ref<Image> Panel;
    Ref<Image> CloseButton;
    Ref<Image> CoinsSectionBG;
    Ref<Image> GemsSectionBG;
    Ref<Image> CoinOffer1Image;
    Ref<Image> CoinOffer2Image;
    Ref<Image> CoinOffer3Image;
    Ref<Image> GemOffer1Image;
    Ref<Image> GemOffer2Image;
    Ref<Image> GemOffer3Image;
    Ref<Image> RemoveAdsCard;
    Ref<Image> AllPlayersCard;
    Ref<Image> SuperOfferCard;
    Ref<Image> SuperOfferRibbon;
    std::vector<Ref<Image>> ItemBGs;
    std::vector<Ref<Image>> BuyButtons;
};

/// The slots of the powerups screen, one screen with a native-ad panel per tab.
struct PowerupsScreenImages {
    Ref<Image> SmallPopup;
    Ref<Image> LargePopup;
    Ref<Image> CloseButton;
    std::vector<Ref<Image>> TabButtons;
    std::vector<Ref<Image>> BuyPanels;
    std::vector<Ref<Image>> BuyButtons;
    std::vector<Ref<Image>> UpgradePanels;
    std::vector<Ref<Image>> UpgradeButtons;
    std::vector<Ref<Image>> IconBGs;
    std::vector<Ref<Image>> UpgradeBarBG;
    std::vector<Ref<Image>> PrecisionIcons;
    std::vector<Ref<Image>> ShieldIcons;
    std::vector<Ref<Image>> InvincibilityIcons;
    std::vector<Ref<Image>> CoinIcons;
    std::vector<Ref<Image>> GemIcons;
    std::vector<Ref<Image>> PopupCards;
    std::vector<Ref<Image>> ImageOfAd;
    std::vector<Ref<Image>> NativeAdBG;
    std::vector<Ref<Image>> NativeAdButton;
};

/// The slots of one environment-selection variant.
struct EnvironmentSelectionScreenImages : NativeAdImages {
    Ref<Image> HomeButton;
    Ref<Image> BasicCard;
    Ref<Image> SnowCard;
    Ref<Image> LavaCard;
    std::vector<Ref<Image>> PlayButtons;
    std::vector<Ref<Image>> RewardImages;
};

/// The slots of one character-selection variant.
struct CharacterSelectionScreenImages : NativeAdImages {
    Ref<Image> Heading;
    Ref<Image> CloseButton;
    std::vector<Ref<Image>> CharacterCards;
    std::vector<Ref<Image>> Arrows;
    std::vector<Ref<Image>> DisabledArrows;
    std::vector<Ref<Image>> LockImagesForAllCharacters;
    std::vector<Ref<Image>> CoinIcons;
    std::vector<Ref<Image>> GemIcons;
    std::vector<Ref<Image>> WatchAdButtons;
};

/// The slots of one loading-screen variant.
struct LoadingScreenImages : NativeAdImages {
    Ref<Image> BG;
    Ref<Image> Title;
    Ref<Image> Character;
    Ref<Image> BarBG;
    Ref<Image> BarFill;
};

/// The slots of the run's HUD.
struct GamePlayScreenImages {
    Ref<Image> PauseButton;
    Ref<Image> LifeBar;
    Ref<Image> ScoreBar;
    Ref<Image> DistanceBar;
    Ref<Image> PowerBar;
    Ref<Image> PowerBarPointer;
    Ref<Image> ParabolaButton;
    Ref<Image> ShieldButton;
    Ref<Image> InvincibilityButton;
    Ref<Image> WalkLeftButton;
    Ref<Image> WalkRightButton;
};

/// The slots of one pause variant.
struct PauseScreenImages : NativeAdImages {
    Ref<Image> Card;
    Ref<Image> ResumeButton;
    Ref<Image> RestartButton;
    Ref<Image> HomeButton;
};

/// The slots of one level-fail variant.
struct GameOverScreenImages : NativeAdImages {
    Ref<Image> Card;
    Ref<Image> Character;
    Ref<Image> ReviveButton;
    Ref<Image> ReviveIcon;
    Ref<Image> RestartButton;
    Ref<Image> HomeButton;
    Ref<Image> DistanceBar;
};

/// The slots of one level-complete variant.
struct LevelCompleteScreenImages : NativeAdImages {
    Ref<Image> Card;
    Ref<Image> Character;
    Ref<Image> CoinBar;
    Ref<Image> GemBar;
    Ref<Image> NextButton;
    Ref<Image> NextRewardImage;
    Ref<Image> DoubleRewardButton;
    Ref<Image> HomeButton;
};

/// The slots of one of the daily rewards screen's two popups.
struct DailyRewardsPopupImages : NativeAdImages {
    Ref<Image> ReadyEffect;
    Ref<Image> ReadyBox;
};

/// The slots of the daily rewards screen; its popups' own slots are `DailyRewardsPopup`.
struct DailyRewardsScreenImages {
    /// Both popups' pictures.
    std::vector<Ref<Image>> Popups;
    Ref<Image> CloseButton;
    Ref<Image> CollectButton;
    /// The pictures of the cards: days 1, 2, 3 and 5, the coin chests of days 4 and 6 and of
    /// the last card's coin face, and the last card's free character.
    Ref<Image> SmallCoins;
    Ref<Image> SmallGems;
    Ref<Image> CoinPile;
    Ref<Image> GemPile;
    std::vector<Ref<Image>> CoinChests;
    Ref<Image> FreeCharacter;
    Ref<Image> RewardGivenCard;
    Ref<Image> OkButton;
};

/// The slots of the daily missions screen.
struct DailyMissionsScreenImages {
    Ref<Image> BG;
    Ref<Image> Panel;
    Ref<Image> CloseButton;
    Ref<Image> TimerIcon;
    /// One of each per mission row.
    std::vector<Ref<Image>> MissionCards;
    std::vector<Ref<Image>> BarTracks;
    std::vector<Ref<Image>> BarFills;
    std::vector<Ref<Image>> RewardBGs;
    std::vector<Ref<Image>> ClaimButtons;
    std::vector<Ref<Image>> CompletedImages;
};

/// The slots of the level-progress rewards screen.
struct ProgressLevelRewardsImages {
    Ref<Image> BG;
    Ref<Image> CloseButton;
    /// One of each per row of the track.
    std::vector<Ref<Image>> Cards;
    std::vector<Ref<Image>> ClaimButtons;
    std::vector<Ref<Image>> ClaimedImages;
};

/// The slots of the tutorial screen.
struct TutorialScreenImages {
    Ref<Image> BG;
    Ref<Image> CloseButton;
    /// The tutorial's picture.
    Ref<Image> Picture;
    Ref<Image> TapImage;
};

/// The slots of the leaderboard screen.
struct LeaderboardScreenImages {
    Ref<Image> BG;
    Ref<Image> Panel;
    Ref<Image> CloseButton;
    Ref<Image> TimerBG;
    Ref<Image> LoadingSpinner;
    Ref<Image> ConnectButton;
    Ref<Image> RewardScreenBG;
    /// The reward screen's badges for first, second and third place, in that order.
    std::vector<Ref<Image>> RewardScreenBadges;
    Ref<Image> RewardScreenCollectButton;
};

/// The slots of the in-app offer popup.
struct InappPopupScreenImages {
    Ref<Image> CoinsCard;
    Ref<Image> UnlockAllPlayersCard;
    Ref<Image> RemoveAdsCard;
    Ref<Image> BuyButton;
};

/// The slots of one exit-confirmation variant.
struct ExitConfirmationScreenImages : NativeAdImages {
    Ref<Image> PopupBG;
    Ref<Image> CloseButton;
};

/// The images of the main scene's screens that take their picture from the art set at the
/// start of the scene, one struct per screen, named `<Screen>.<Element>`; a screen with two
/// variants holds one instance per variant (`SettingsScreen.withNativeAd.BG`), and only the
/// native-ad variant fills the ad panel's slots. The scene wires them; only the sprite
/// assignment of `AddressableManager` writes into them. An array slot stands for every image
/// of one kind on its screen (all close buttons, all lock badges).
struct MenuImageSlots {
    Variants<MainMenuImages> MainMenu;
    Variants<SettingsScreenImages> SettingsScreen;
    Variants<ShopScreenImages> ShopScreen;
    PowerupsScreenImages PowerupsScreen;
    Variants<EnvironmentSelectionScreenImages> EnvironmentSelectionScreen;
    Variants<CharacterSelectionScreenImages> CharacterSelectionScreen;
    Variants<LoadingScreenImages> LoadingScreen;
    GamePlayScreenImages GamePlayScreen;
    Variants<PauseScreenImages> PauseScreen;
    Variants<GameOverScreenImages> GameOverScreen;
    Variants<LevelCompleteScreenImages> LevelCompleteScreen;
    DailyRewardsScreenImages DailyRewardsScreen;
    /// The daily rewards screen's popup without and with the native ad.
    Variants<DailyRewardsPopupImages> DailyRewardsPopup;
    DailyMissionsScreenImages DailyMissionsScreen;
    ProgressLevelRewardsImages ProgressLevelRewards;
    TutorialScreenImages TutorialScreen;
    LeaderboardScreenImages LeaderboardScreen;
    InappPopupScreenImages InappPopupScreen;
    Variants<ExitConfirmationScreenImages> ExitConfirmationScreen;
};

}  // namespace leap
