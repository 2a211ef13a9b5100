#pragma once

#include "menus/menu_states.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class GameplayUIHandler;
class LevelCompleteHandler;
class LevelFailHandler;
class NativeAdDisplay;
class PauseMenuHandler;

/// The one live controller of the main scene's screens outside the run: it holds every
/// screen, shows the screen of a menu state, and picks the plain or the native-ad variant
/// of a screen by one rule (ad-free player, the screen's remote switch, a loaded native ad).
class MenuHandler final : public Component {
public:
    /// The live instance; empty until one awakes.
    static inline Ref<MenuHandler> Instance;

    Ref<PauseMenuHandler> pauseMenuHandler;
    Ref<PauseMenuHandler> pauseMenuHandlerWithNativeAd;
    Ref<LevelCompleteHandler> levelCompleteHandler;
    Ref<LevelCompleteHandler> levelCompleteHandlerWithNativeAd;
    Ref<LevelFailHandler> levelFailHandler;
    Ref<LevelFailHandler> levelFailHandlerWithNativeAd;

    Ref<GameplayUIHandler> gamePlayUIHandler;
    Ref<GameObject> tutorialScreen;
    Ref<GameObject> InappPopup;
    Ref<GameObject> InappPopupUnlocKAllPlayersCard;
    Ref<GameObject> InappPopupCoinsCard;
    Ref<GameObject> InappPopupRemoveAdsCard;
    Ref<GameObject> inappsErrorPopup;
    Ref<GameObject> adsErrorPanel;

    MenuStates currentState = MenuStates::MAINMENU;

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

    /// Becomes `Instance`, or removes itself when another instance is live.
    void awake() override;

    /// Hides the state screens, shows the screen of `state` and stores it in `currentState`.
    /// `TUTORIAL` and `SPECIALOFFERS` only hide the screens and leave `currentState`.
    void switchMenu(MenuStates state);
    /// Hides every state screen; the overlay screens (pause, level complete, level fail,
    /// in-app offer, error panels) are left as they are.
    void setAllMenusActiveFalse();
    /// Shows the level-complete screen hidden behind the in-app offer popup again.
    void onClickCloseInappPopup();

    /// Shows `plain` or `withNativeAd` by the screen variant rule, with the screen's remote
    /// switch `canPlayNativeAd` and its native-ad-shown flag `nativeAdShown`; binds a loaded
    /// native ad to `panel` when the native-ad variant takes it. Returns the shown variant.
    Ref<GameObject> showByVariantRule(const Ref<GameObject>& plain,
                                      const Ref<GameObject>& withNativeAd,
                                      const Ref<NativeAdDisplay>& panel, bool canPlayNativeAd,
                                      bool& nativeAdShown);
    /// The pause, level-complete and level-fail screens, each shown by the rule.
    void showPauseScreen();
    void showLevelCompleteScreen();
    void showLevelFailScreen();
    /// The variant of each screen that is showing, or an empty handle.
    Ref<GameObject> activeLevelCompleteScreen() const;
    Ref<GameObject> activeLevelFailScreen() const;
    Ref<GameObject> activePauseScreen() const;

    /// The in-app offer popup over a completed even level: hides the three cards, shows
    /// `InappPopup` with one card drawn at random (1 coins; 2 unlock-all-players while a
    /// character is not owned, else coins; 3 remove-ads unless ad-free, else coins). With
    /// `coverLevelComplete` the showing level-complete variant is hidden and remembered in
    /// `levelCompleteScreenTemp` first.
    void showInappOfferPopup(bool coverLevelComplete);
};

}  // namespace leap
