/*
 * Builds the home screen and polls the menu state to show or hide it. The switch component sits on
 * the canvas object and not on the screen it toggles, so hiding the screen does not stop its
 * updates. Each change of state goes through show, which also refreshes the level label and starts
 * the home music when the screen comes up.
 */
#include "scenes/home_screen.hpp"

#include <string>

#include "core/level_handler.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/menu_handler.hpp"
#include "menus/run_lookup.hpp"
#include "menus/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

// Gives 0 while there is no scene handler or it has no level handler, and the label then reads
// "Level 0".
int nextLevel() {
    if (!SceneHandler::exists() || !SceneHandler::Instance().levelHandler) {
        return 0;
    }
    return SceneHandler::Instance().levelHandler->levelNumber;
}

}  // namespace

void HomeScreenSwitch::update() {
    const bool home =
        MenuHandler::Instance && MenuHandler::Instance->currentState == MenuStates::MAINMENU;
    // Acting only on a change keeps the music from restarting every frame.
    if (home != shown_) {
        show(home);
    }
}

void HomeScreenSwitch::show(bool visible) {
    shown_ = visible;
    if (screen) {
        screen->setActive(visible);
    }
    if (playButton) {
        playButton->setActive(visible);
    }
    if (!visible) {
        return;
    }
    if (levelText) {
        levelText->setText("Level " + std::to_string(nextLevel()));
    }
    SoundManager& sound = SoundManager::Instance();
    if (sound.bg) {
        sound.bg->clip = sound.bgMusicHome;
        sound.bg->play();
    }
}

void HomeScreenSwitch::onClickPlay() {
    playButtonClick();
    // With no live run, the press does no more than play the click.
    if (SceneHandler* run = liveRunController("play")) {
        run->selectedMode = 0;
        run->startLevel();
    }
}

void buildHomeScreen(World& world, Transform& canvas) {
    using namespace ui_parts;
    GameObject& screen = fill(world, "HomeScreen", canvas);
    auto& keeper = canvas.gameObject().addComponent<HomeScreenSwitch>();
    image(world, "Title", screen.transform(), "Title", {0.0f, 560.0f}, {900.0f, 360.0f});
    image(world, "Character", screen.transform(), "mainChrachter", {0.0f, 80.0f}, {460.0f, 460.0f});
    keeper.levelText = label(world, "LevelText", screen.transform(), "Level 1", {0.0f, -280.0f},
                             {700.0f, 100.0f}, 72, kPaper);
    Button& play = button(world, "PlayButton", canvas, "PlayButton", {0.0f, -480.0f},
                          {560.0f, 200.0f}, call(keeper, &HomeScreenSwitch::onClickPlay));
    keeper.screen = screen;
    keeper.playButton = play.gameObject();
    // Matches shown_, which starts false, so the first update in the main menu state counts as a
    // change and shows both objects.
    screen.setActive(false);
    play.gameObject().setActive(false);
}

}  // namespace leap
