/*
 * Holds the handles through which the main scene's pictures are replaced: a plain aggregate with
 * no methods, made of single image handles and vectors of them. If an art holder exists,
 * MenuHandler::start calls its assignAddressableSprites before switchMenu brings up the main menu;
 * without one, the screens keep their built-in pictures. What is shown, hidden or filled is
 * decided elsewhere, on game objects and sliders. Most screens with an ad have a plain group and a
 * matching WithNativeAd group, so a new element usually needs a slot in both.
 */
#pragma once

#include <vector>

#include "platform/engine/ref.hpp"

namespace leap {

// A forward declaration is enough because the handles are only stored here; code that reaches into
// an image, as showPoseAndStopMusic does with setSprite, includes platform/ui/image.hpp itself.
class Image;

/// The images of the main scene's screens that take their picture from the art set at the
/// start of the scene, named `<Screen><Element>`; the native-ad variant of a screen has the
/// same elements plus its ad's image, frame and button. The scene wires them; only the
/// sprite assignment of `AddressableManager` writes into them. An array slot stands for
/// every image of one kind on its screen (all close buttons, all lock badges).
struct MenuImageSlots {
    // The 22 slots from here to MainMenuLeaderboardButton recur in the same order and with the
    // same types in the native-ad group below. Adding one without its twin leaves the two variants
    // with different sets of replaceable pictures.
    Ref<Image> MainMenuTitle;
    Ref<Image> MainMenuBeams;
    Ref<Image> MainMenuSettingsButton;
    Ref<Image> MainMenuShopButton;
    Ref<Image> MainMenuGemBar;
    Ref<Image> MainMenuCoinBar;
    // The vector starts empty, so a loop over an unwired slot does nothing, while a fixed index
    // such as [0] would read out of bounds. A wired vector can still contain empty handles.
    std::vector<Ref<Image>> MainMenuPlusButtons;
    Ref<Image> MainMenuFreeCoinsButton;
    Ref<Image> MainMenuRemoveAdsButton;
    Ref<Image> MainMenuCharacter;
    Ref<Image> MainMenuCharacterButton;
    Ref<Image> MainMenuPlayButton;
    Ref<Image> MainMenuInfinitePlayButton;
    Ref<Image> MainMenuDailyRewardsButton;
    Ref<Image> MainMenuDailyRewardsButtonEffect;
    Ref<Image> MainMenuTutorialButton;
    Ref<Image> MainMenuPowerupsButton;
    Ref<Image> MainMenuSpecialOfferButton;
    Ref<Image> MainMenuSpecialOfferButtonShine;
    Ref<Image> MainMenuDailyMissionsButton;
    Ref<Image> MainMenuProgressRewardsButton;
    Ref<Image> MainMenuLeaderboardButton;

    // These handles are separate from the plain group's, so a sprite written through MainMenuTitle
    // does not reach this title unless the scene wires both to one image.
    Ref<Image> MainMenuWithNativeAdTitle;
    Ref<Image> MainMenuWithNativeAdBeams;
    Ref<Image> MainMenuWithNativeAdSettingsButton;
    Ref<Image> MainMenuWithNativeAdShopButton;
    Ref<Image> MainMenuWithNativeAdGemBar;
    Ref<Image> MainMenuWithNativeAdCoinBar;
    std::vector<Ref<Image>> MainMenuWithNativeAdPlusButtons;
    Ref<Image> MainMenuWithNativeAdFreeCoinsButton;
    Ref<Image> MainMenuWithNativeAdRemoveAdsButton;
    Ref<Image> MainMenuWithNativeAdCharacter;
    Ref<Image> MainMenuWithNativeAdCharacterButton;
    Ref<Image> MainMenuWithNativeAdPlayButton;
    Ref<Image> MainMenuWithNativeAdInfinitePlayButton;
    Ref<Image> MainMenuWithNativeAdDailyRewardsButton;
    Ref<Image> MainMenuWithNativeAdDailyRewardsButtonEffect;
    Ref<Image> MainMenuWithNativeAdTutorialButton;
    Ref<Image> MainMenuWithNativeAdPowerupsButton;
    Ref<Image> MainMenuWithNativeAdSpecialOfferButton;
    Ref<Image> MainMenuWithNativeAdSpecialOfferButtonShine;
    Ref<Image> MainMenuWithNativeAdDailyMissionsButton;
    Ref<Image> MainMenuWithNativeAdProgressRewardsButton;
    Ref<Image> MainMenuWithNativeAdLeaderboardButton;
    // With these three the native-ad main menu has 25 slots against the plain menu's 22. The same
    // trio, ImageOfAd, NativeAdBG and NativeAdButton, closes the other WithNativeAd groups too.
    Ref<Image> MainMenuWithNativeAdImageOfAd;
    Ref<Image> MainMenuWithNativeAdNativeAdBG;
    Ref<Image> MainMenuWithNativeAdNativeAdButton;

    Ref<Image> SettingsScreenBG;
    Ref<Image> SettingsScreenPanel;
    Ref<Image> SettingsScreenCloseButton;
    // On and off are separate images, not one image with a swapped sprite, so both need their art
    // at assignment time, whichever of them is showing then.
    Ref<Image> SettingsScreenMusicOn;
    Ref<Image> SettingsScreenMusicOff;
    Ref<Image> SettingsScreenSFXOn;
    Ref<Image> SettingsScreenSFXOff;

    Ref<Image> SettingsScreenWithNativeAdBG;
    Ref<Image> SettingsScreenWithNativeAdPanel;
    Ref<Image> SettingsScreenWithNativeAdCloseButton;
    Ref<Image> SettingsScreenWithNativeAdMusicOn;
    Ref<Image> SettingsScreenWithNativeAdMusicOff;
    Ref<Image> SettingsScreenWithNativeAdSFXOn;
    Ref<Image> SettingsScreenWithNativeAdSFXOff;
    Ref<Image> SettingsScreenWithNativeAdImageOfAd;
    Ref<Image> SettingsScreenWithNativeAdNativeAdBG;
    Ref<Image> SettingsScreenWithNativeAdNativeAdButton;

    Ref<Image> ShopScreenPanel;
    Ref<Image> ShopScreenCloseButton;
    Ref<Image> ShopScreenCoinsSectionBG;
    Ref<Image> ShopScreenGemsSectionBG;
    // The six offers are named fields, not vector entries, so a picture reaches its offer without
    // depending on wiring order. A fourth coin offer would need a new field here and in the
    // native-ad group.
    Ref<Image> ShopScreenCoinOffer1Image;
    Ref<Image> ShopScreenCoinOffer2Image;
    Ref<Image> ShopScreenCoinOffer3Image;
    Ref<Image> ShopScreenGemOffer1Image;
    Ref<Image> ShopScreenGemOffer2Image;
    Ref<Image> ShopScreenGemOffer3Image;
    Ref<Image> ShopScreenRemoveAdsCard;
    Ref<Image> ShopScreenAllPlayersCard;
    Ref<Image> ShopScreenSuperOfferCard;
    Ref<Image> ShopScreenSuperOfferRibbon;
    // Nothing here ties an item background to the buy button at the same index, so code walking
    // these two vectors has to use each one's own size.
    std::vector<Ref<Image>> ShopScreenItemBGs;
    std::vector<Ref<Image>> ShopScreenBuyButtons;

    // Sixteen slots match the plain shop in name, order and type; the ad's three bring the group
    // to 19.
    Ref<Image> ShopScreenWithNativeAdPanel;
    Ref<Image> ShopScreenWithNativeAdCloseButton;
    Ref<Image> ShopScreenWithNativeAdCoinsSectionBG;
    Ref<Image> ShopScreenWithNativeAdGemsSectionBG;
    Ref<Image> ShopScreenWithNativeAdCoinOffer1Image;
    Ref<Image> ShopScreenWithNativeAdCoinOffer2Image;
    Ref<Image> ShopScreenWithNativeAdCoinOffer3Image;
    Ref<Image> ShopScreenWithNativeAdGemOffer1Image;
    Ref<Image> ShopScreenWithNativeAdGemOffer2Image;
    Ref<Image> ShopScreenWithNativeAdGemOffer3Image;
    Ref<Image> ShopScreenWithNativeAdRemoveAdsCard;
    Ref<Image> ShopScreenWithNativeAdAllPlayersCard;
    Ref<Image> ShopScreenWithNativeAdSuperOfferCard;
    Ref<Image> ShopScreenWithNativeAdSuperOfferRibbon;
    std::vector<Ref<Image>> ShopScreenWithNativeAdItemBGs;
    std::vector<Ref<Image>> ShopScreenWithNativeAdBuyButtons;
    Ref<Image> ShopScreenWithNativeAdImageOfAd;
    Ref<Image> ShopScreenWithNativeAdNativeAdBG;
    Ref<Image> ShopScreenWithNativeAdNativeAdButton;

    // No WithNativeAd group follows for this screen: its ad slots sit at the end of this one
    // group.
    Ref<Image> PowerupsScreenSmallPopup;
    Ref<Image> PowerupsScreenLargePopup;
    Ref<Image> PowerupsScreenCloseButton;
    // From here to the end of the group all 16 slots are vectors of independent length. A panel
    // and its button are matched only by the way the scene wires them.
    std::vector<Ref<Image>> PowerupsScreenTabButtons;
    std::vector<Ref<Image>> PowerupsScreenBuyPanels;
    std::vector<Ref<Image>> PowerupsScreenBuyButtons;
    std::vector<Ref<Image>> PowerupsScreenUpgradePanels;
    std::vector<Ref<Image>> PowerupsScreenUpgradeButtons;
    std::vector<Ref<Image>> PowerupsScreenIconBGs;
    std::vector<Ref<Image>> PowerupsScreenUpgradeBarBG;
    // Icons are split by kind into separate vectors, so one kind's picture can go to its whole
    // vector without knowing which entry belongs to which kind.
    std::vector<Ref<Image>> PowerupsScreenPrecisionIcons;
    std::vector<Ref<Image>> PowerupsScreenShieldIcons;
    std::vector<Ref<Image>> PowerupsScreenInvincibilityIcons;
    std::vector<Ref<Image>> PowerupsScreenCoinIcons;
    std::vector<Ref<Image>> PowerupsScreenGemIcons;
    std::vector<Ref<Image>> PowerupsScreenPopupCards;
    // The ad trio is made of vectors here but of single handles in the WithNativeAd groups, so
    // code that treats the ad slots of all screens alike has to loop for this one.
    std::vector<Ref<Image>> PowerupsScreenImageOfAd;
    std::vector<Ref<Image>> PowerupsScreenNativeAdBG;
    std::vector<Ref<Image>> PowerupsScreenNativeAdButton;

    Ref<Image> EnvironmentSelectionScreenHomeButton;
    // Each environment card is a field of its own, so another environment means a new field in
    // both groups, plus vector entries for its play button and reward image where it has them.
    Ref<Image> EnvironmentSelectionScreenBasicCard;
    Ref<Image> EnvironmentSelectionScreenSnowCard;
    Ref<Image> EnvironmentSelectionScreenLavaCard;
    std::vector<Ref<Image>> EnvironmentSelectionScreenPlayButtons;
    std::vector<Ref<Image>> EnvironmentSelectionScreenRewardImages;

    Ref<Image> EnvironmentSelectionScreenWithNativeAdHomeButton;
    Ref<Image> EnvironmentSelectionScreenWithNativeAdBasicCard;
    Ref<Image> EnvironmentSelectionScreenWithNativeAdSnowCard;
    Ref<Image> EnvironmentSelectionScreenWithNativeAdLavaCard;
    std::vector<Ref<Image>> EnvironmentSelectionScreenWithNativeAdPlayButtons;
    std::vector<Ref<Image>> EnvironmentSelectionScreenWithNativeAdRewardImages;
    Ref<Image> EnvironmentSelectionScreenWithNativeAdImageOfAd;
    Ref<Image> EnvironmentSelectionScreenWithNativeAdNativeAdBG;
    Ref<Image> EnvironmentSelectionScreenWithNativeAdNativeAdButton;

    Ref<Image> CharacterSelectionScreenHeading;
    Ref<Image> CharacterSelectionScreenCloseButton;
    std::vector<Ref<Image>> CharacterSelectionScreenCharacterCards;
    // Enabled and disabled arrows are separate images, so both vectors take their art up front,
    // whether or not an arrow can be used at that moment.
    std::vector<Ref<Image>> CharacterSelectionScreenArrows;
    std::vector<Ref<Image>> CharacterSelectionScreenDisabledArrows;
    // These are pictures alone: the slot does not record which characters are locked, and nothing
    // here promises that an entry's index is the character's number.
    std::vector<Ref<Image>> CharacterSelectionScreenLockImagesForAllCharacters;
    std::vector<Ref<Image>> CharacterSelectionScreenCoinIcons;
    std::vector<Ref<Image>> CharacterSelectionScreenGemIcons;
    std::vector<Ref<Image>> CharacterSelectionScreenWatchAdButtons;

    // The nine slots of the plain screen come first, vectors staying vectors, then the ad's three
    // as single handles.
    Ref<Image> CharacterSelectionScreenWithNativeAdHeading;
    Ref<Image> CharacterSelectionScreenWithNativeAdCloseButton;
    std::vector<Ref<Image>> CharacterSelectionScreenWithNativeAdCharacterCards;
    std::vector<Ref<Image>> CharacterSelectionScreenWithNativeAdArrows;
    std::vector<Ref<Image>> CharacterSelectionScreenWithNativeAdDisabledArrows;
    std::vector<Ref<Image>> CharacterSelectionScreenWithNativeAdLockImagesForAllCharacters;
    std::vector<Ref<Image>> CharacterSelectionScreenWithNativeAdCoinIcons;
    std::vector<Ref<Image>> CharacterSelectionScreenWithNativeAdGemIcons;
    std::vector<Ref<Image>> CharacterSelectionScreenWithNativeAdWatchAdButtons;
    Ref<Image> CharacterSelectionScreenWithNativeAdImageOfAd;
    Ref<Image> CharacterSelectionScreenWithNativeAdNativeAdBG;
    Ref<Image> CharacterSelectionScreenWithNativeAdNativeAdButton;

    Ref<Image> LoadingScreenBG;
    Ref<Image> LoadingScreenTitle;
    Ref<Image> LoadingScreenCharacter;
    // Wiring the bar's pictures does not make it advance. Progress lives in the sliders loadingBar
    // and loadingBarOnLoadingScreenWithNativeAd of MenuHandler, which its loading routine moves
    // from 0 to 10.
    Ref<Image> LoadingScreenBarBG;
    Ref<Image> LoadingScreenBarFill;

    Ref<Image> LoadingScreenWithNativeAdBG;
    Ref<Image> LoadingScreenWithNativeAdTitle;
    Ref<Image> LoadingScreenWithNativeAdCharacter;
    Ref<Image> LoadingScreenWithNativeAdBarBG;
    Ref<Image> LoadingScreenWithNativeAdBarFill;
    Ref<Image> LoadingScreenWithNativeAdImageOfAd;
    Ref<Image> LoadingScreenWithNativeAdNativeAdBG;
    Ref<Image> LoadingScreenWithNativeAdNativeAdButton;

    // The screen of the run itself has this one group and no native-ad twin.
    Ref<Image> GamePlayScreenPauseButton;
    Ref<Image> GamePlayScreenLifeBar;
    Ref<Image> GamePlayScreenScoreBar;
    Ref<Image> GamePlayScreenDistanceBar;
    Ref<Image> GamePlayScreenPowerBar;
    Ref<Image> GamePlayScreenPowerBarPointer;
    Ref<Image> GamePlayScreenParabolaButton;
    Ref<Image> GamePlayScreenShieldButton;
    Ref<Image> GamePlayScreenInvincibilityButton;
    Ref<Image> GamePlayScreenWalkLeftButton;
    Ref<Image> GamePlayScreenWalkRightButton;

    // The slots affect only how these buttons look; what Resume, Restart and Home do is in
    // PauseMenuHandler, which sits on both variants.
    Ref<Image> PauseScreenCard;
    Ref<Image> PauseScreenResumeButton;
    Ref<Image> PauseScreenRestartButton;
    Ref<Image> PauseScreenHomeButton;

    Ref<Image> PauseScreenWithNativeAdCard;
    Ref<Image> PauseScreenWithNativeAdResumeButton;
    Ref<Image> PauseScreenWithNativeAdRestartButton;
    Ref<Image> PauseScreenWithNativeAdHomeButton;
    Ref<Image> PauseScreenWithNativeAdImageOfAd;
    Ref<Image> PauseScreenWithNativeAdNativeAdBG;
    Ref<Image> PauseScreenWithNativeAdNativeAdButton;

    Ref<Image> GameOverScreenCard;
    Ref<Image> GameOverScreenCharacter;
    Ref<Image> GameOverScreenReviveButton;
    // The icon is an image apart from the revive button, so a new button picture does not bring
    // its icon along.
    Ref<Image> GameOverScreenReviveIcon;
    Ref<Image> GameOverScreenRestartButton;
    Ref<Image> GameOverScreenHomeButton;
    Ref<Image> GameOverScreenDistanceBar;

    Ref<Image> GameOverScreenWithNativeAdCard;
    Ref<Image> GameOverScreenWithNativeAdCharacter;
    Ref<Image> GameOverScreenWithNativeAdReviveButton;
    Ref<Image> GameOverScreenWithNativeAdReviveIcon;
    Ref<Image> GameOverScreenWithNativeAdRestartButton;
    Ref<Image> GameOverScreenWithNativeAdHomeButton;
    Ref<Image> GameOverScreenWithNativeAdDistanceBar;
    Ref<Image> GameOverScreenWithNativeAdImageOfAd;
    Ref<Image> GameOverScreenWithNativeAdNativeAdBG;
    Ref<Image> GameOverScreenWithNativeAdNativeAdButton;

    // Eight slots, repeated in the native-ad group below, which ends at 11 with the ad's three.
    Ref<Image> LevelCompleteScreenCard;
    Ref<Image> LevelCompleteScreenCharacter;
    Ref<Image> LevelCompleteScreenCoinBar;
    Ref<Image> LevelCompleteScreenGemBar;
    Ref<Image> LevelCompleteScreenNextButton;
    Ref<Image> LevelCompleteScreenNextRewardImage;
    Ref<Image> LevelCompleteScreenDoubleRewardButton;
    Ref<Image> LevelCompleteScreenHomeButton;

    Ref<Image> LevelCompleteScreenWithNativeAdCard;
    Ref<Image> LevelCompleteScreenWithNativeAdCharacter;
    Ref<Image> LevelCompleteScreenWithNativeAdCoinBar;
    Ref<Image> LevelCompleteScreenWithNativeAdGemBar;
    Ref<Image> LevelCompleteScreenWithNativeAdNextButton;
    Ref<Image> LevelCompleteScreenWithNativeAdNextRewardImage;
    Ref<Image> LevelCompleteScreenWithNativeAdDoubleRewardButton;
    Ref<Image> LevelCompleteScreenWithNativeAdHomeButton;
    Ref<Image> LevelCompleteScreenWithNativeAdImageOfAd;
    Ref<Image> LevelCompleteScreenWithNativeAdNativeAdBG;
    Ref<Image> LevelCompleteScreenWithNativeAdNativeAdButton;

    /// Both popups of the daily rewards screen; the native-ad one also has its own slot.
    std::vector<Ref<Image>> DailyRewardsScreenPopups;
    Ref<Image> DailyRewardsScreenCloseButton;
    Ref<Image> DailyRewardsScreenCollectButton;
    /// The pictures of the cards: days 1, 2, 3 and 5, the coin chests of days 4 and 6 and of
    /// the last card's coin face, and the last card's free character.
    Ref<Image> DailyRewardsScreenSmallCoins;
    Ref<Image> DailyRewardsScreenSmallGems;
    Ref<Image> DailyRewardsScreenCoinPile;
    Ref<Image> DailyRewardsScreenGemPile;
    // A chest left out of this vector simply keeps the picture it had, since no length is checked
    // here.
    std::vector<Ref<Image>> DailyRewardsScreenCoinChests;
    Ref<Image> DailyRewardsScreenFreeCharacter;
    Ref<Image> DailyRewardsScreenReadyEffect;
    Ref<Image> DailyRewardsScreenReadyBox;
    Ref<Image> DailyRewardsScreenRewardGivenCard;
    Ref<Image> DailyRewardsScreenOkButton;

    // This group is not a full mirror of the plain one: the ready effect and ready box are
    // repeated, then come the ad's three, five slots in all. There is no twin here for the close,
    // collect or OK button.
    Ref<Image> DailyRewardsScreenWithNativeAdReadyEffect;
    Ref<Image> DailyRewardsScreenWithNativeAdReadyBox;
    Ref<Image> DailyRewardsScreenWithNativeAdImageOfAd;
    Ref<Image> DailyRewardsScreenWithNativeAdNativeAdBG;
    Ref<Image> DailyRewardsScreenWithNativeAdNativeAdButton;

    Ref<Image> DailyMissionsScreenBG;
    Ref<Image> DailyMissionsScreenPanel;
    Ref<Image> DailyMissionsScreenCloseButton;
    Ref<Image> DailyMissionsScreenTimerIcon;
    /// One of each per mission row.
    std::vector<Ref<Image>> DailyMissionsScreenMissionCards;
    // With one entry per row, the six vectors of this group should have equal lengths: three
    // missions would mean three entries in each, 18 handles in all.
    std::vector<Ref<Image>> DailyMissionsScreenBarTracks;
    std::vector<Ref<Image>> DailyMissionsScreenBarFills;
    std::vector<Ref<Image>> DailyMissionsScreenRewardBGs;
    std::vector<Ref<Image>> DailyMissionsScreenClaimButtons;
    std::vector<Ref<Image>> DailyMissionsScreenCompletedImages;

    // The names of this group leave out the word Screen, so a search for
    // ProgressLevelRewardsScreen finds none of its slots.
    Ref<Image> ProgressLevelRewardsBG;
    Ref<Image> ProgressLevelRewardsCloseButton;
    /// One of each per row of the track.
    std::vector<Ref<Image>> ProgressLevelRewardsCards;
    // A row has both a claim button and a claimed image, whichever state it is in, so ten rows
    // need ten entries in each of the two vectors.
    std::vector<Ref<Image>> ProgressLevelRewardsClaimButtons;
    std::vector<Ref<Image>> ProgressLevelRewardsClaimedImages;

    Ref<Image> TutorialScreenBG;
    Ref<Image> TutorialScreenCloseButton;
    Ref<Image> TutorialScreenImage;
    Ref<Image> TutorialScreenTapImage;

    Ref<Image> LeaderboardScreenBG;
    Ref<Image> LeaderboardScreenPanel;
    Ref<Image> LeaderboardScreenCloseButton;
    Ref<Image> LeaderboardScreenTimerBG;
    Ref<Image> LeaderboardScreenLoadingSpinner;
    Ref<Image> LeaderboardScreenConnectButton;
    // From here the slots belong to the reward screen, whose background and collect button are
    // apart from the leaderboard's own.
    Ref<Image> LeaderboardScreenRewardScreenBG;
    /// The reward screen's badges for first, second and third place, in that order.
    std::vector<Ref<Image>> LeaderboardScreenRewardScreenBadges;
    Ref<Image> LeaderboardScreenRewardScreenCollectButton;

    // Three cards have a slot each but share one slot for the buy button, so its picture is not
    // chosen per card.
    Ref<Image> InappPopupScreenCoinsCard;
    Ref<Image> InappPopupScreenUnlockAllPlayersCard;
    Ref<Image> InappPopupScreenRemoveAdsCard;
    Ref<Image> InappPopupScreenBuyButton;

    Ref<Image> ExitConfirmationScreenPopupBG;
    Ref<Image> ExitConfirmationScreenCloseButton;

    // The two plain slots are repeated before the ad's three. MenuHandler::quitConfiration decides
    // which of the two popups appears.
    Ref<Image> ExitConfirmationScreenWithNativeAdPopupBG;
    Ref<Image> ExitConfirmationScreenWithNativeAdCloseButton;
    Ref<Image> ExitConfirmationScreenWithNativeAdImageOfAd;
    Ref<Image> ExitConfirmationScreenWithNativeAdNativeAdBG;
    Ref<Image> ExitConfirmationScreenWithNativeAdNativeAdButton;
};

}  // namespace leap
