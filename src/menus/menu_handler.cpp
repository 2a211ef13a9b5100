#include "menus/menu_handler.hpp"

#include <string>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "menus/ad_free.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/pause_menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "monetisation/native_ads.hpp"
#include "online/remote_ad_switches.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

template <class T>
Ref<GameObject> objectOf(const Ref<T>& component) {
    return component ? Ref<GameObject>(component->gameObject()) : Ref<GameObject>();
}

template <class T>
Ref<NativeAdDisplay> panelOf(const Ref<T>& screen) {
    return screen ? screen->nativeAdPanel : Ref<NativeAdDisplay>();
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

bool isShowing(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

Ref<GameObject> firstShowing(const Ref<GameObject>& plain, const Ref<GameObject>& withNativeAd) {
    if (isShowing(plain)) {
        return plain;
    }
    return isShowing(withNativeAd) ? withNativeAd : Ref<GameObject>();
}

bool anyCharacterNotOwned() {
    for (int index = keys::kFirstFlaggedCharacter; index <= keys::kLastCharacter; ++index) {
        if (PrefStore::getString(keys::characterFlag(index), keys::kCharacterFlagDefault) ==
            keys::kFalse) {
            return true;
        }
    }
    return false;
}

}  // namespace

void MenuHandler::awake() {
    if (Instance && Instance.get() != this) {
        destroy(static_cast<Component&>(*this));
        return;
    }
    Instance = this;
}

void MenuHandler::switchMenu(MenuStates state) {
    setAllMenusActiveFalse();
    switch (state) {
        case MenuStates::TUTORIAL:
        case MenuStates::SPECIALOFFERS:
            return;
        case MenuStates::GAMEPLAY:
            if (gamePlayUIHandler) {
                gamePlayUIHandler->gameObject().setActive(true);
            } else {
                logWarning("menu: no HUD to show; set MenuHandler.gamePlayUIHandler");
            }
            break;
        default:
            logDebug("menu: state " + std::to_string(static_cast<int>(state)) +
                     " has no screen in this build");
            break;
    }
    currentState = state;
}

void MenuHandler::setAllMenusActiveFalse() {
    setActive(objectOf(gamePlayUIHandler), false);
    setActive(tutorialScreen, false);
}

void MenuHandler::onClickCloseInappPopup() {
    if (!levelCompleteScreenTemp) {
        logDebug("menu: no level-complete screen was hidden behind the in-app popup");
        return;
    }
    levelCompleteScreenTemp->setActive(true);
}

Ref<GameObject> MenuHandler::showByVariantRule(const Ref<GameObject>& plain,
                                               const Ref<GameObject>& withNativeAd,
                                               const Ref<NativeAdDisplay>& panel,
                                               bool canPlayNativeAd, bool& nativeAdShown) {
    Ref<GameObject> shown;
    if (isAdFree()) {
        shown = plain;
    } else {
        NativeAds& ads = nativeAds();
        if (!canPlayNativeAd) {
            shown = plain;
        } else if (ads.nativeLoaded && withNativeAd) {
            shown = withNativeAd;
            if (panel) {
                ads.showNativeAd(panel->gameObject());
            } else {
                logWarning("menu: native-ad variant '" + withNativeAd->name() +
                           "' has no nativeAdPanel; the ad is not bound");
            }
            nativeAdShown = true;
        } else {
            ads.requestForNewNativeAd();
            shown = nativeAdShown && withNativeAd ? withNativeAd : plain;
        }
        remoteAdSwitches().updateAdBooleans();
    }
    if (!shown) {
        logWarning("menu: the screen to show is missing; set both variants in MenuHandler");
        return shown;
    }
    shown->setActive(true);
    return shown;
}

void MenuHandler::showPauseScreen() {
    showByVariantRule(objectOf(pauseMenuHandler), objectOf(pauseMenuHandlerWithNativeAd),
                      panelOf(pauseMenuHandlerWithNativeAd),
                      remoteAdSwitches().canPlayNativeAd_PauseScreen,
                      isNativeAdAlreadyLoadedOnPauseScreen);
}

void MenuHandler::showLevelCompleteScreen() {
    showByVariantRule(objectOf(levelCompleteHandler), objectOf(levelCompleteHandlerWithNativeAd),
                      panelOf(levelCompleteHandlerWithNativeAd),
                      remoteAdSwitches().canPlayNativeAd_LevelCompleteScreen,
                      isNativeAdAlreadyLoadedOnLevelCompleteScreen);
}

void MenuHandler::showLevelFailScreen() {
    showByVariantRule(objectOf(levelFailHandler), objectOf(levelFailHandlerWithNativeAd),
                      panelOf(levelFailHandlerWithNativeAd),
                      remoteAdSwitches().canPlayNativeAd_LevelFailScreen,
                      isNativeAdAlreadyLoadedOnLevelFailScreen);
}

Ref<GameObject> MenuHandler::activeLevelCompleteScreen() const {
    return firstShowing(objectOf(levelCompleteHandler), objectOf(levelCompleteHandlerWithNativeAd));
}

Ref<GameObject> MenuHandler::activeLevelFailScreen() const {
    return firstShowing(objectOf(levelFailHandler), objectOf(levelFailHandlerWithNativeAd));
}

Ref<GameObject> MenuHandler::activePauseScreen() const {
    return firstShowing(objectOf(pauseMenuHandler), objectOf(pauseMenuHandlerWithNativeAd));
}

void MenuHandler::showInappOfferPopup(bool coverLevelComplete) {
    setActive(InappPopupCoinsCard, false);
    setActive(InappPopupUnlocKAllPlayersCard, false);
    setActive(InappPopupRemoveAdsCard, false);
    if (coverLevelComplete) {
        levelCompleteScreenTemp = activeLevelCompleteScreen();
        setActive(levelCompleteScreenTemp, false);
    }
    if (!InappPopup) {
        logWarning("menu: no in-app offer popup; set MenuHandler.InappPopup");
        return;
    }
    InappPopup->setActive(true);
    switch (Random::range(1, 4)) {
        case 2:
            setActive(anyCharacterNotOwned() ? InappPopupUnlocKAllPlayersCard : InappPopupCoinsCard,
                      true);
            break;
        case 3:
            setActive(isAdFree() ? InappPopupCoinsCard : InappPopupRemoveAdsCard, true);
            break;
        default:
            setActive(InappPopupCoinsCard, true);
            break;
    }
}

}  // namespace leap
