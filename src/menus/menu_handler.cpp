/*
 * Switches between the menu screens and lays out those whose shape depends on a native ad. A state
 * change first hides the state screens, then shows the requested one, taking its objects from the
 * screen table. Screens with two variants go through one shared rule that settles between the
 * plain and the native-ad form, while daily rewards and powerups rearrange a single screen by the
 * same rule. Pause and the end screens are overlays, shown without touching the current state, and
 * the in-app offer can hide the level-complete screen until it is closed.
 */
#include "menus/menu_handler.hpp"

#include <string>
#include <vector>

#include "core/ad_free.hpp"
#include "core/characters.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "menus/character_selection.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_screen_access.hpp"
#include "menus/pause_menu_handler.hpp"
#include "menus/screen_table.hpp"
#include "menus/screen_variant_rule.hpp"
#include "menus/settings_menu.hpp"
#include "menus/shop_menu.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {
namespace {

// Local heights of the daily rewards' inner panel: with an ad it sits 187 units higher, from -63
// to 124.
constexpr float kDailyRewardsWithoutAdY = -63.0f;
constexpr float kDailyRewardsWithAdY = 124.0f;

// Positions and scroll height that must change together when the powerups screen switches form;
// the native-ad form uses the larger set, 1037 high against 714.
struct PowerupsLayout {
    float panelY;
    float scrollViewY;
    float scrollViewHeight;
};
constexpr PowerupsLayout kPowerupsSmall{0.0f, -82.0f, 714.0f};
constexpr PowerupsLayout kPowerupsLarge{145.0f, -237.0f, 1037.0f};

// The plain variant wins if both are showing; with neither showing the result is an empty handle,
// which callers test as false.
Ref<GameObject> firstShowing(const Ref<GameObject>& plain, const Ref<GameObject>& withNativeAd) {
    if (isShowing(plain)) {
        return plain;
    }
    return isShowing(withNativeAd) ? withNativeAd : Ref<GameObject>();
}

// Changes y alone and keeps x and z, so the scene's own placement on those axes survives.
void setLocalY(const Ref<GameObject>& object, float y) {
    if (!object) {
        return;
    }
    Vec3 position = object->transform().localPosition();
    position.y = y;
    object->transform().setLocalPosition(position);
}

// Index 0 is the buy tab's panel and 1 the upgrade tab's. A missing screen, a missing ShopMenu or
// too short a list gives an empty handle; the index itself must not be negative.
Ref<NativeAdDisplay> powerupsPanelAt(const Ref<GameObject>& powerupsScreen, int index) {
    ShopMenu* shop = powerupsScreen ? powerupsScreen->getComponent<ShopMenu>() : nullptr;
    if (shop == nullptr || index >= static_cast<int>(shop->nativeAdPanelsForPowerUpScreen.size())) {
        return {};
    }
    return shop->nativeAdPanelsForPowerUpScreen[static_cast<std::size_t>(index)];
}

void setPanelActive(const Ref<NativeAdDisplay>& panel, bool active) {
    if (panel) {
        panel->gameObject().setActive(active);
    }
}

}  // namespace

void MenuHandler::switchMenu(MenuStates state) {
    setAllMenusActiveFalse();
    switch (state) {
        // Returns instead of breaking, so the state stored at the bottom is skipped and the
        // previous one stays current.
        case MenuStates::TUTORIAL:
        case MenuStates::SPECIALOFFERS:
            return;
        case MenuStates::MAINMENU:
            showMainMenu();
            break;
        case MenuStates::DAILYREWARDS:
            showDailyRewards();
            break;
        case MenuStates::POWERUPS:
            showPowerups();
            break;
        default:
            // A state without a table entry shows nothing, yet is still stored as current.
            if (const MenuScreen* screen = screenOf(state)) {
                showMenuScreen(*screen);
            }
            break;
    }
    currentState = state;
}

void MenuHandler::showMainMenu() {
    // The lookup result is used unchecked, so the table must keep an entry for the main menu.
    showMenuScreen(*screenOf(MenuStates::MAINMENU));
    updateBothMainMenus();
}

void MenuHandler::updateBothMainMenus() {
    // Both variants are refreshed, whichever is on show, so the hidden one has no stale balances
    // when it appears later.
    for (const Ref<MainMenu>& menu : {mainMenu, mainMenuWithNativeAd}) {
        if (menu) {
            menu->updateStats();
        }
    }
}

void MenuHandler::setAllMenusActiveFalse() {
    for (const MenuScreen& screen : menuScreens()) {
        // Entries without a state are the overlays; skipping them lets an open one survive a
        // screen switch.
        if (!screen.state) {
            continue;
        }
        for (const Variant variant : kVariants) {
            setActive(screen.object(*this, variant), false);
        }
    }
}

void MenuHandler::showDailyRewards() {
    if (!showScreen(DailyRewardsScreen, "DailyRewardsScreen")) {
        return;
    }
    // All three ad-dependent parts go off first, because the two layouts below only turn parts on;
    // otherwise the parts of an earlier showing would remain.
    setActive(DailyRewardsScreenNativeAd, false);
    setActive(DailyRewardsPopupWithNativeAd, false);
    setActive(DailyRewardsPopupWithoutNativeAd, false);
    const auto withoutLayout = [this] {
        setActive(DailyRewardsPopupWithoutNativeAd, true);
        setLocalY(DailyRewardsInsidePanelForPositioning, kDailyRewardsWithoutAdY);
    };
    const auto withLayout = [this] {
        setActive(DailyRewardsScreenNativeAd, true);
        setActive(DailyRewardsPopupWithNativeAd, true);
        setLocalY(DailyRewardsInsidePanelForPositioning, kDailyRewardsWithAdY);
    };
    const Ref<NativeAdDisplay> panel = panelUnder(DailyRewardsScreenNativeAd);
    // The rule takes a list of panels; this screen has just one, passed as a list of length 1.
    const ScreenVariant variant = applyScreenVariantRule(
        world().system<Services>(), &CloudManager::canPlayNativeAd_DailyRewardScreen,
        isNativeAdAlreadyLoadedOnDailyRewardScreen, {&panel, 1});
    if (showsNativeAd(variant)) {
        withLayout();
    } else {
        withoutLayout();
    }
}

void MenuHandler::showPowerups() {
    if (!showScreen(powerupsScreen, "powerupsScreen")) {
        return;
    }
    setActive(powerupsPopupIfNativeAd, false);
    setActive(powerupsPopupIfNotNativeAd, false);
    // Moves the panel and scroll view and resizes the latter as one step, so both forms set the
    // same three values.
    const auto layout = [this](const PowerupsLayout& chosen) {
        setLocalY(powerupsPanel, chosen.panelY);
        setLocalY(PowerupsUpgradeSectionScrollView, chosen.scrollViewY);
        auto* rect = PowerupsUpgradeSectionScrollView
                         ? PowerupsUpgradeSectionScrollView->getComponent<RectTransform>()
                         : nullptr;
        if (rect != nullptr) {
            // The size is set for both axes at once, so the current width is passed along with the
            // new height.
            rect->setSizeDelta({rect->rect().width, chosen.scrollViewHeight});
        }
    };
    // Only a tab that is showing offers its panel to the rule; with neither tab open the list is
    // empty.
    std::vector<Ref<NativeAdDisplay>> tabPanels;
    if (isShowing(PowerupsScreenPowerupsBuyPanel)) {
        tabPanels.push_back(powerupsPanelAt(powerupsScreen, 0));
    }
    if (isShowing(PowerupsScreenPowerupsUpgradePanel)) {
        tabPanels.push_back(powerupsPanelAt(powerupsScreen, 1));
    }
    const ScreenVariant variant = applyScreenVariantRule(
        world().system<Services>(), &CloudManager::canPlayNativeAd_PowerupsScreen,
        isNativeAdAlreadyLoadedOnPowerupsScreen, tabPanels);
    if (showsNativeAd(variant)) {
        setActive(powerupsPopupIfNativeAd, true);
        layout(kPowerupsLarge);
        return;
    }
    setActive(powerupsPopupIfNotNativeAd, true);
    // Panels are switched off for the plain result alone; another result without an ad leaves them
    // as the rule left them.
    if (variant == ScreenVariant::Plain) {
        setPanelActive(powerupsPanelAt(powerupsScreen, 0), false);
        setPanelActive(powerupsPanelAt(powerupsScreen, 1), false);
    }
    layout(kPowerupsSmall);
}

void MenuHandler::onClickPowerups() {
    powerupTab(0);
}

void MenuHandler::onClickPowerupUpgrades() {
    powerupTab(1);
}

void MenuHandler::powerupTab(int panelIndex) {
    Services& services = world().system<Services>();
    if (!nativeAdsAllowed(services, &CloudManager::canPlayNativeAd_PowerupsScreen)) {
        return;
    }
    AdManager& ads = services.ads();
    // With no ad loaded, this click only asks for one and binds nothing. A loaded ad is bound to
    // the clicked tab's panel only when the screen's flag is already set.
    if (!ads.nativeLoaded) {
        ads.requestForNewNativeAd();
    } else if (isNativeAdAlreadyLoadedOnPowerupsScreen) {
        bindNativeAd(services, powerupsPanelAt(powerupsScreen, panelIndex));
    }
}

void MenuHandler::onClickCloseInappPopup() {
    // The handle is empty if no offer has yet covered a level-complete screen, in which case there
    // is nothing to bring back.
    if (!levelCompleteScreenTemp) {
        logDebug("menu: no level-complete screen was hidden behind the in-app popup");
        return;
    }
    levelCompleteScreenTemp->setActive(true);
}

Ref<GameObject> MenuHandler::showMenuScreen(const MenuScreen& screen) {
    const Ref<GameObject> plain = screen.object(*this, Variant::Plain);
    if (!screen.hasVariants()) {
        return showScreen(plain, screen.field) ? plain : Ref<GameObject>();
    }
    // The table entry stores a pointer to a member, so this picks the screen's own flag out of
    // this handler along with its remote switch and panel.
    return showByVariantRule(world().system<Services>(), plain,
                             screen.object(*this, Variant::WithNativeAd), screen.panel(*this),
                             screen.canPlayNativeAd, this->*screen.nativeAdShown);
}

Ref<GameObject> MenuHandler::showingVariant(const MenuScreen& screen) const {
    return firstShowing(screen.object(*this, Variant::Plain),
                        screen.object(*this, Variant::WithNativeAd));
}

void MenuHandler::showPauseScreen() {
    // Goes past switchMenu on purpose of state: the screens beneath stay as they are and
    // currentState keeps its value.
    showMenuScreen(screenOf(OverlayScreen::Pause));
}

void MenuHandler::showLevelCompleteScreen() {
    showMenuScreen(screenOf(OverlayScreen::LevelComplete));
}

void MenuHandler::showLevelFailScreen() {
    showMenuScreen(screenOf(OverlayScreen::LevelFail));
}

bool MenuHandler::isEndScreenShowing() const {
    return activeLevelCompleteScreen() || activeLevelFailScreen();
}

Ref<GameObject> MenuHandler::activeLevelCompleteScreen() const {
    return showingVariant(screenOf(OverlayScreen::LevelComplete));
}

Ref<GameObject> MenuHandler::activeLevelFailScreen() const {
    return showingVariant(screenOf(OverlayScreen::LevelFail));
}

Ref<GameObject> MenuHandler::activePauseScreen() const {
    return showingVariant(screenOf(OverlayScreen::Pause));
}

void MenuHandler::showInappOfferPopup(bool coverLevelComplete) {
    const PrefStore prefs = PrefStore::of(world());
    // Clears the card left from an earlier offer, so exactly one is visible after the draw.
    setActive(InappPopupCoinsCard, false);
    setActive(InappPopupUnlocKAllPlayersCard, false);
    setActive(InappPopupRemoveAdsCard, false);
    if (coverLevelComplete) {
        // Must be looked up before hiding, since the lookup finds only a variant that is showing.
        levelCompleteScreenTemp = activeLevelCompleteScreen();
        setActive(levelCompleteScreenTemp, false);
    }
    if (!InappPopup) {
        logWarning("menu: no in-app offer popup; set MenuHandler.InappPopup");
        return;
    }
    InappPopup->setActive(true);
    // Draws 1, 2 or 3, with 1 handled by the default. A card with nothing left to sell falls back
    // to coins: a player who owns every character and is ad-free gets the coins card on each draw.
    switch (world().random().range(1, 4)) {
        case 2:
            setActive(firstCharacterNotOwned(prefs) ? InappPopupUnlocKAllPlayersCard
                                                    : InappPopupCoinsCard,
                      true);
            break;
        case 3:
            setActive(isAdFree(prefs) ? InappPopupCoinsCard : InappPopupRemoveAdsCard, true);
            break;
        default:
            setActive(InappPopupCoinsCard, true);
            break;
    }
}

}  // namespace leap
