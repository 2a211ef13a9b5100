/*
 * Runs a three-card panel that is swiped sideways and opens a run in the environment of a chosen
 * card. update() pairs a press with its later release, and the horizontal distance between them
 * picks the neighbouring card, to which moveCard() slides the panel with one shared tween. The
 * play handlers check a saved unlock value first and then pass a zero-based environment number to
 * the main menu, which does the actual start.
 */
#include "menus/environment_selection_screen.hpp"

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/current_level.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "platform/anim/tween.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

constexpr float kSwipeThreshold = 75.0f;
constexpr float kCardSpacing = 772.0f;
constexpr Color kLockedTint{0.33f, 0.33f, 0.33f, 1.0f};
constexpr int kRewardEvery = 5;

}  // namespace

void EnvironmentSelectionScreen::onEnable() {
    // With level 10 next, open cards get the purple sprite and the badge; with level 11 they get
    // green and no badge. A locked card stays green under the dark tint even on a reward level.
    const bool rewardLevel = currentLevelNumber(world()) % kRewardEvery == 0;
    const auto look = [&](const Ref<Image>& play, const Ref<GameObject>& badge, bool open) {
        const bool purple = open && rewardLevel;
        if (play) {
            play->setSprite(purple ? PlayBtnPurple : PlayBtnGreen);
            play->setColor(open ? Color::white() : kLockedTint);
        }
        setActive(badge, purple);
    };
    look(env1Play, env1PlayRewardImage, true);
    look(env2Play, env2PlayRewardImage, PrefStore::of(world()).getInt(keys::kEnv2) != 0);
    look(env3Play, env3PlayRewardImage, PrefStore::of(world()).getInt(keys::kEnv3) != 0);
}

void EnvironmentSelectionScreen::update() {
    const Input& input = world().system<Input>();
    if (input.getMouseButtonDown(0)) {
        const Vec2 at = input.mousePosition();
        initialPos = {at.x, at.y, 0.0f};
        pressedHere = true;
    }
    if (!input.getMouseButtonUp(0) || !pressedHere) {
        return;
    }
    // Clearing the flag makes each press count for one release at most.
    pressedHere = false;
    const Vec2 at = input.mousePosition();
    finalPos = {at.x, at.y, 0.0f};
    // A press at x 500 released at x 400 gives -100, which passes the threshold and moves card 0
    // to card 1. A distance of exactly 75 either way does nothing.
    const float dx = finalPos.x - initialPos.x;
    if (dx > kSwipeThreshold) {
        // The panel rests at 772 for card 0, 0 for card 1 and -772 for card 2, so a rightward
        // swipe goes to the lower card. At either end no branch matches and the panel stays put.
        if (selectedEnv == 2) {
            moveCard(-kCardSpacing, 0.0f, 1);
        } else if (selectedEnv == 1) {
            moveCard(0.0f, kCardSpacing, 0);
        }
    } else if (dx < -kSwipeThreshold) {
        if (selectedEnv == 0) {
            moveCard(kCardSpacing, 0.0f, 1);
        } else if (selectedEnv == 1) {
            moveCard(0.0f, -kCardSpacing, 2);
        }
    }
}

void EnvironmentSelectionScreen::onDisable() {
    pressedHere = false;
}

void EnvironmentSelectionScreen::moveCard(float fromX, float toX, int card) {
    selectedEnv = card;
    if (tween) {
        // Only x slides; y and z are taken from the panel as it stands. The start is the resting
        // offset of the card being left, not the current x.
        const Vec3 now = tween->transform().localPosition();
        tween->from = {fromX, now.y, now.z};
        tween->to = {toX, now.y, now.z};
        tween->resetToBeginning();
        tween->playForward();
    } else {
        logWarning("menu: environments: no panel tween; set EnvironmentSelectionScreen.tween");
    }
    // The locked message belongs to the card that was just left.
    setActive(cantPlayPopup, false);
}

void EnvironmentSelectionScreen::OnClickPlayEnv2() {
    playIfOpen(keys::kEnv2, 1);
}

void EnvironmentSelectionScreen::OnClickPlayEnv3() {
    playIfOpen(keys::kEnv3, 2);
}

// A stored 0 means locked and ends in the popup; other values go on to the main menu.
void EnvironmentSelectionScreen::playIfOpen(std::string_view unlockKey, int envNo) {
    if (PrefStore::of(world()).getInt(unlockKey) == 0) {
        setActive(cantPlayPopup, true);
        if (cantPlayText) {
            cantPlayText->setText("THIS ENVIRONMENT IS LOCKED");
        }
        return;
    }
    setActive(cantPlayPopup, false);
    if (!MenuHandler::Instance(world()) || !MenuHandler::Instance(world())->mainMenu) {
        logWarning("menu: environments: no main menu to start the run; set MenuHandler.mainMenu");
        return;
    }
    MenuHandler::Instance(world())->mainMenu->onClickPlay(envNo);
}

void EnvironmentSelectionScreen::onClickBack() {
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kEnvSelectionHomeButton);
    if (MenuHandler::Instance(world())) {
        MenuHandler::Instance(world())->switchMenu(MenuStates::MAINMENU);
    }
}

}  // namespace leap
