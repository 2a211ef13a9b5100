#pragma once

#include <string>
#include <vector>

#include "gameplay/run_screens.hpp"
#include "menus/menu_image_slots.hpp"
#include "menus/menu_states.hpp"
#include "monetisation/ad_screens.hpp"
#include "monetisation/monetisation_content.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"
#include "progression/reward_screens.hpp"

namespace leap {

class Button;
class CharacterSelection;
class GameObject;
class GameplayUIHandler;
class LevelCompleteHandler;
class LevelFailHandler;
class MainMenu;
class NativeAdDisplay;
class PauseMenuHandler;
class SettingsMenu;
class ShopMenu;
class Slider;
enum class OverlayScreen;
struct MenuScreen;

/// The one live controller of the main scene's screens outside the run: it holds every
/// screen, shows the screen of a menu state, and picks the plain or the native-ad variant
/// of a screen by one rule (ad-free player, the screen's remote switch, a loaded native ad).
/// It also runs the menus' start, the loading screen and the back key's exit confirmation.
/// It is the screens the run, the rewards and the ads report to.
class MenuHandler final : public Component,
                          public RunScreens,
                          public RewardScreens,
                          public AdScreens {
public:
    /// The live instance of `world`; null until one awakes.
    static MenuHandler* Instance(World& world);

    Ref<MainMenu> mainMenu;
    Ref<MainMenu> mainMenuWithNativeAd;
    Ref<ShopMenu> shopMenu;
    Ref<ShopMenu> shopMenuWithNativeAd;
    Ref<SettingsMenu> settingsMenu;
    Ref<SettingsMenu> settingsMenuWithNativeAd;
    Ref<CharacterSelection> characterSelectioncreen;
    Ref<CharacterSelection> characterSelectioncreenWithNativeAd;
    Ref<GameObject> environmentSelectioncreen;
    Ref<GameObject> environmentSelectioncreenWithNativeAd;
    Ref<PauseMenuHandler> pauseMenuHandler;
    Ref<PauseMenuHandler> pauseMenuHandlerWithNativeAd;
    Ref<LevelCompleteHandler> levelCompleteHandler;
    Ref<LevelCompleteHandler> levelCompleteHandlerWithNativeAd;
    Ref<LevelFailHandler> levelFailHandler;
    Ref<LevelFailHandler> levelFailHandlerWithNativeAd;
    Ref<GameObject> loadingScreen;
    Ref<GameObject> loadingScreenWithNativeAd;
    /// Their range must reach 10.
    Ref<Slider> loadingBar;
    Ref<Slider> loadingBarOnLoadingScreenWithNativeAd;
    Ref<GameObject> ExitConfirmationPopup;
    Ref<GameObject> ExitConfirmationPopupWithNativeAd;
    /// The native-ad panel inside `ExitConfirmationPopupWithNativeAd`.
    Ref<NativeAdDisplay> ExitConfirmationPopupNativeAd;

    /// Carries the powerups' `ShopMenu` with its two native-ad panels.
    Ref<GameObject> powerupsScreen;
    Ref<GameObject> powerupsPopupIfNativeAd;
    Ref<GameObject> powerupsPopupIfNotNativeAd;
    Ref<GameObject> powerupsPanel;
    Ref<GameObject> PowerupsUpgradeSectionScrollView;
    Ref<GameObject> PowerupsScreenPowerupsBuyPanel;
    Ref<GameObject> PowerupsScreenPowerupsUpgradePanel;

    Ref<GameObject> DailyRewardsScreen;
    Ref<GameObject> DailyRewardsPopupWithoutNativeAd;
    Ref<GameObject> DailyRewardsPopupWithNativeAd;
    /// Holds the daily rewards' native-ad panel.
    Ref<GameObject> DailyRewardsScreenNativeAd;
    Ref<GameObject> DailyRewardsInsidePanelForPositioning;

    Ref<GameplayUIHandler> gamePlayUIHandler;
    Ref<GameObject> specialOffersScreen;
    /// One on each main-menu variant.
    std::vector<Ref<Button>> specialOffersButton;
    Ref<GameObject> DailyMissionsScreen;
    /// Carries the `ProgressRewardHandler` whose table the main menu's progress button reads.
    Ref<GameObject> ProgressRewardsScreen;
    Ref<GameObject> LeaderboardScreen;
    Ref<GameObject> tutorialScreen;
    Ref<GameObject> InappPopup;
    Ref<GameObject> InappPopupUnlocKAllPlayersCard;
    Ref<GameObject> InappPopupCoinsCard;
    Ref<GameObject> InappPopupRemoveAdsCard;
    Ref<GameObject> inappsErrorPopup;
    Ref<GameObject> adsErrorPanel;

    Prefab scoreElement;
    Ref<GameObject> leaderboardContent;
    std::vector<SpritePtr> bagdes;
    std::vector<SpritePtr> rewardChests;
    SpritePtr overlayBGForLeaderboardEntry;
    SpritePtr rewardInfoDialogueBox;
    Ref<GameObject> loadingScreenLeaderboradPanel;
    Ref<GameObject> notConnectedToServerLeaderboradPanel;

    /// The game's page in the store app, opened by `onClickRateUs`.
    std::string storePageUrl;
    /// The special offers' lengths, by which the menus' start ends an offer.
    SpecialOffersContent specialOffers;

    MenuStates currentState = MenuStates::MAINMENU;

    /// The screen images that take their picture from the interface art.
    MenuImageSlots imageSlots;

    bool isNativeAdAlreadyLoadedOnMainMenuScreen = false;
    bool isNativeAdAlreadyLoadedOnShopScreen = false;
    bool isNativeAdAlreadyLoadedOnCharacterSelectionScreen = false;
    bool isNativeAdAlreadyLoadedOnEnvironmentSelectionScreen = false;
    bool isNativeAdAlreadyLoadedOnDailyRewardScreen = false;
    bool isNativeAdAlreadyLoadedOnSettingsScreen = false;
    bool isNativeAdAlreadyLoadedOnLoadingScreen = false;
    bool isNativeAdAlreadyLoadedOnPauseScreen = false;
    bool isNativeAdAlreadyLoadedOnLevelCompleteScreen = false;
    bool isNativeAdAlreadyLoadedOnLevelFailScreen = false;
    bool isNativeAdAlreadyLoadedOnExitConfirmationScreen = false;
    bool isNativeAdAlreadyLoadedOnPowerupsScreen = false;

    /// The level-complete variant hidden to show the in-app offer popup over it.
    Ref<GameObject> levelCompleteScreenTemp;

    /// Becomes `Instance` and the world's run, reward and ad screens, or removes itself when
    /// another instance is live; routes the wallet's menu refresh to both main-menu variants.
    void awake() override;
    /// The menus' start: ad requests, the cloud merge, the first-run powerup gift, the
    /// special-offer expiry, the main menu with its music, then the special-offers screen.
    void start() override;
    /// The back key: in the main menu, a released Escape opens the exit confirmation.
    void update() override;
    void onDestroy() override;

    /// Hides the state screens, shows the screen of `state` and stores it in `currentState`.
    /// `TUTORIAL` and `SPECIALOFFERS` only hide the screens and leave `currentState`.
    void switchMenu(MenuStates state);
    /// Hides, in order: both main menus, both shops, both settings, the HUD, both character
    /// and both environment selections, the daily rewards, powerups, tutorial, daily
    /// missions, progress rewards and leaderboard screens. Overlays are left as they are.
    void setAllMenusActiveFalse();
    /// Shows the level-complete screen hidden behind the in-app offer popup again.
    void onClickCloseInappPopup();

    /// Starts the loading screen routine.
    void loadingScreenShow() override;
    /// The loading screen: stops the music, shows a loading variant and fills its bar by
    /// 0.08 every 0.05 game seconds up to 10, standing still while an ad is loading over
    /// it; then hides it and, back in the main menu, restarts the home music at time scale 2.
    Routine loadingBarOnLoadingScreen();
    /// Shows the exit confirmation by the screen variant rule.
    void quitConfiration();
    /// The buy and the upgrade tab of the powerups screen: binds a waiting native ad to the
    /// tab's panel once the screen has shown one.
    void onClickPowerups();
    void onClickPowerupUpgrades();
    void onClickSpecialOffers();
    void onClickCloseSpecialOffers() override;
    /// Quits the game.
    void onClickYesExit();
    /// Opens the game's store page, then quits.
    void onClickRateUs();
    /// Merges the local saved data with the cloud profile; nothing while signed out.
    void SetAndUpdateUserData();

    /// The pause, level-complete and level-fail screens, each shown by the rule.
    void showPauseScreen() override;
    void showLevelCompleteScreen() override;
    void showLevelFailScreen() override;
    bool isEndScreenShowing() const override;
    /// The variant of each screen that is showing, or an empty handle.
    Ref<GameObject> activeLevelCompleteScreen() const;
    Ref<GameObject> activeLevelFailScreen() const;
    Ref<GameObject> activePauseScreen() const;

    /// The in-app offer popup over a completed even level: hides the three cards, shows
    /// `InappPopup` with one card drawn at random (1 coins; 2 unlock-all-players while a
    /// character is not owned, else coins; 3 remove-ads unless ad-free, else coins). With
    /// `coverLevelComplete` the showing level-complete variant is hidden and remembered in
    /// `levelCompleteScreenTemp` first.
    void showInappOfferPopup(bool coverLevelComplete) override;

    /// `gamePlayUIHandler`, or null.
    GameplayUIHandler* hud() const override;
    /// `currentState` becomes `GAMEPLAY`, with no screen switch.
    void enterGameplayState() override;
    /// `switchMenu(GAMEPLAY)`.
    void showGameplayScreen() override;
    /// `switchMenu(MAINMENU)`, then `updateStats` on both main-menu variants.
    void showMainMenuAfterRun() override;
    /// Hides `levelFailHandler` and `levelFailHandlerWithNativeAd`.
    void hideLevelFailScreens() override;
    /// Makes the `reviveBtn` of both level-fail variants non-interactable.
    void disableRevive() override;
    /// Shows `inappsErrorPopup`; false when it is not set.
    bool showPurchaseErrorPopup() override;
    /// `switchMenu(MAINMENU)`.
    void backToMainMenu() override;
    /// True while `currentState` is `DAILYMISSIONS`.
    bool isDailyMissionsState() const override;
    /// True while `pauseMenuHandler` or `pauseMenuHandlerWithNativeAd` is showing.
    bool isPauseScreenShowing() const override;
    /// Shows `adsErrorPanel`; nothing when it is not set.
    void showAdsErrorPanel() override;
    /// `BuyPlayerAdWatched` on the character selection variant on show, if any.
    void rewardFreeCharacter() override;
    /// `doubleRewardResponse` on the level-complete variant on show, if any.
    void rewardDoubleReward() override;

private:
    /// Shows a screen of `menuScreens`, one with two variants by the screen variant rule;
    /// returns the variant shown, or an empty handle when it is not set.
    Ref<GameObject> showMenuScreen(const MenuScreen& screen);
    /// The variant of a screen of `menuScreens` that is showing, the plain one looked at
    /// first, or an empty handle.
    Ref<GameObject> showingVariant(const MenuScreen& screen) const;
    void showMainMenu();
    void updateBothMainMenus();
    void showDailyRewards();
    void showPowerups();
    void powerupTab(int panelIndex);
    void giveFreePowerups();
    void checkSpecialOfferExpiry();
    void openSpecialOffersAtStart();
};

}  // namespace leap
