/*
 * Carries out what the rest of the game asks of the menus: moving into a run or back to the main
 * menu, showing error popups, and passing ad rewards on to a screen. A screen with a plain and a
 * native-ad variant is two separate objects, so a step here either goes through both or picks the
 * one on show. Either handle of such a pair may be empty.
 */
#include "menus/menu_handler.hpp"

#include <initializer_list>

#include "gameplay/checked_steps.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "menus/character_selection.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/main_menu.hpp"
#include "menus/pause_menu_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"

// What the run, the rewards and the ads report to the menu handler.
namespace leap {
namespace {

/// The first of the two variants that is on show.
template <class Screen>
Screen* shownVariant(const Ref<Screen>& plain, const Ref<Screen>& withNativeAd) {
    // The plain variant is asked first, so it wins should both be showing.
    for (const Ref<Screen>& variant : {plain, withNativeAd}) {
        if (variant && variant->gameObject().activeInHierarchy()) {
            return variant.get();
        }
    }
    return nullptr;
}

}  // namespace

// Null when the field is not set, so callers check the result before use.
GameplayUIHandler* MenuHandler::hud() const {
    return gamePlayUIHandler.get();
}

// Records the state alone and shows no screen; showGameplayScreen goes through switchMenu for
// that. Once the state has left MAINMENU, update() no longer reacts to the back key.
void MenuHandler::enterGameplayState() {
    currentState = MenuStates::GAMEPLAY;
}

void MenuHandler::showGameplayScreen() {
    switchMenu(MenuStates::GAMEPLAY);
}

// Both variants get the new stats, so it does not matter which of them switchMenu put on show.
void MenuHandler::showMainMenuAfterRun() {
    switchMenu(MenuStates::MAINMENU);
    for (const Ref<MainMenu>& variant : {mainMenu, mainMenuWithNativeAd}) {
        if (variant) {
            variant->updateStats();
        }
    }
}

void MenuHandler::hideLevelFailScreens() {
    for (const Ref<LevelFailHandler>& variant : {levelFailHandler, levelFailHandlerWithNativeAd}) {
        setActive(objectOf(variant), false);
    }
}

// The button is locked on both variants, so the revive is gone whichever one is shown.
void MenuHandler::disableRevive() {
    for (const Ref<LevelFailHandler>& variant : {levelFailHandler, levelFailHandlerWithNativeAd}) {
        if (variant && variant->reviveBtn) {
            variant->reviveBtn->setInteractable(false);
        }
    }
}

bool MenuHandler::showPurchaseErrorPopup() {
    if (!inappsErrorPopup) {
        return false;
    }
    inappsErrorPopup->setActive(true);
    return true;
}

void MenuHandler::backToMainMenu() {
    switchMenu(MenuStates::MAINMENU);
}

bool MenuHandler::isDailyMissionsState() const {
    return currentState == MenuStates::DAILYMISSIONS;
}

bool MenuHandler::isPauseScreenShowing() const {
    return isShowing(objectOf(pauseMenuHandler)) ||
           isShowing(objectOf(pauseMenuHandlerWithNativeAd));
}

void MenuHandler::showAdsErrorPanel() {
    setActive(adsErrorPanel, true);
}

// The reward goes to a selection screen on show; with both variants hidden or unset the call does
// nothing, and the reward is not kept for later.
void MenuHandler::rewardFreeCharacter() {
    if (CharacterSelection* screen =
            shownVariant(characterSelectioncreen, characterSelectioncreenWithNativeAd)) {
        screen->BuyPlayerAdWatched();
    }
}

void MenuHandler::rewardDoubleReward() {
    if (LevelCompleteHandler* screen =
            shownVariant(levelCompleteHandler, levelCompleteHandlerWithNativeAd)) {
        screen->doubleRewardResponse();
    }
}

}  // namespace leap
