/*
 * Runs the loading screen as a timed routine and answers the back key, the exit popup and the
 * special-offers screen. The bar measures time and not real loading: it fills in fixed steps and
 * stands still while an ad's own loading screen is up. Once it is full both variants are hidden,
 * and currentState, read only at that point, decides whether home music and run speed are set for
 * the main menu.
 */
#include "core/services.hpp"
#include "gameplay/run_time_scale.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "menus/screen_table.hpp"
#include "platform/app/application.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/slider.hpp"

// The loading screen that covers the way between menu and run, the back key's exit
// confirmation and the special-offers screen.
namespace leap {
namespace {

constexpr float kLoadingStepSeconds = 0.05f;
constexpr float kLoadingStep = 0.08f;
constexpr float kLoadingFull = 10.0f;

void resetBar(const Ref<Slider>& bar) {
    if (bar) {
        bar->setValue(0.0f);
    }
}

}  // namespace

void MenuHandler::loadingScreenShow() {
    startRoutine(loadingBarOnLoadingScreen());
}

Routine MenuHandler::loadingBarOnLoadingScreen() {
    SoundManager& sound = SoundManager::Instance(world());
    if (sound.bg) {
        sound.bg->stop();
    }
    // Both bars are emptied before a variant is chosen: one left full by an earlier load would end
    // the loop below at once.
    resetBar(loadingBar);
    resetBar(loadingBarOnLoadingScreenWithNativeAd);
    showMenuScreen(screenOf(OverlayScreen::Loading));

    // The bar has to belong to the variant that was really shown, or it would fill unseen.
    Ref<Slider> bar;
    if (isShowing(loadingScreen)) {
        bar = loadingBar;
    } else if (isShowing(loadingScreenWithNativeAd)) {
        bar = loadingBarOnLoadingScreenWithNativeAd;
    }
    if (!bar) {
        logWarning("menu: the loading screen has no bar; set MenuHandler.loadingBar");
    }
    // The value is rebuilt from whole steps: 125 float additions of 0.08 fall just short
    // of 10 and would take a 126th step.
    int steps = 0;
    while (bar && bar->value() < kLoadingFull) {
        co_await waitForSeconds(kLoadingStepSeconds);
        // The bar may have been destroyed during the wait, so the handle is checked again before
        // it is used.
        if (!bar) {
            break;
        }
        if (!world().system<Services>().ads().isAdLoadingScreenShowing()) {
            ++steps;
            bar->setValue(static_cast<float>(steps) * kLoadingStep);
        }
    }

    setActive(loadingScreen, false);
    setActive(loadingScreenWithNativeAd, false);
    if (currentState == MenuStates::MAINMENU) {
        if (sound.bg) {
            sound.bg->clip = sound.bgMusicHome;
            sound.bg->play();
        }
        time().setTimeScale(kRunTimeScale);
    }
}

void MenuHandler::update() {
    if (currentState == MenuStates::MAINMENU && world().system<Input>().getKeyUp(Key::Escape)) {
        quitConfiration();
    }
}

void MenuHandler::quitConfiration() {
    showMenuScreen(screenOf(OverlayScreen::ExitConfirmation));
}

void MenuHandler::onClickYesExit() {
    world().system<Application>().quit();
}

// The game quits whether or not there was a page to open.
void MenuHandler::onClickRateUs() {
    if (storePageUrl.empty()) {
        logWarning("menu: no store page address; set MenuHandler.storePageUrl");
    } else {
        world().system<Application>().openURL(storePageUrl);
    }
    world().system<Application>().quit();
}

// The state changes only after the screen is shown; with no screen set it stays as it was and the
// back key keeps working.
void MenuHandler::onClickSpecialOffers() {
    if (!showScreen(specialOffersScreen, "specialOffersScreen")) {
        return;
    }
    currentState = MenuStates::SPECIALOFFERS;
}

// Opening the offers did not hide the main menu, so closing them needs no switchMenu.
void MenuHandler::onClickCloseSpecialOffers() {
    setActive(specialOffersScreen, false);
    currentState = MenuStates::MAINMENU;
}

}  // namespace leap
