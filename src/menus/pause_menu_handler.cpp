/*
 * Answers the three buttons of the pause screen. Resume lifts the pause and leaves the run as it
 * was, while Restart and Home first go through leaveRun, which restores run speed and stops timed
 * effects. Restart then ends the run and hands the actual restart to the interstitial step; Home
 * goes back to the menu and asks for the ad afterwards. The run controller or the HUD may be
 * missing, and the remaining steps go on without it.
 */
#include "menus/pause_menu_handler.hpp"

#include <string_view>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/powerup_kind.hpp"
#include "core/services.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/run_screens.hpp"
#include "gameplay/run_time_scale.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/interstitial_at_button.hpp"
#include "menus/run_lookup.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"

namespace leap {
namespace {

/// The first steps Restart and Home share: the run goes on at run speed with the timed
/// effects that would outlive it stopped.
SceneHandler* leaveRun(World& world, std::string_view caller) {
    // Set before the lookups, so time runs again even when there is no run controller and this
    // returns null.
    world.time().setTimeScale(kRunTimeScale);
    if (GameplayUIHandler* hud = liveHud(world, caller)) {
        hud->stopPowerupRoutine(PowerupKind::Invincibility);
        // The stopped routine can no longer end the effect itself, so the flag is cleared by hand.
        hud->isInvincible = false;
    }
    SceneHandler* run = liveRunController(world, caller);
    if (run == nullptr) {
        return nullptr;
    }
    // An unset camera and a camera without a follower both end in the warning, and leaving the run
    // goes on.
    if (CameraFollow* follower = run->cam ? run->cam->getComponent<CameraFollow>() : nullptr) {
        follower->StopHurdleCoroutines();
    } else {
        logWarning("run: pause: no camera follower; hazard routines left running");
    }
    run->isPause = false;
    return run;
}

}  // namespace

void PauseMenuHandler::onClickResume() {
    time().setTimeScale(kRunTimeScale);
    if (SceneHandler* run = liveRunController(world(), "resume")) {
        run->isPause = false;
    }
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kPauseResumeButton);
    gameObject().setActive(false);
    // While stopingSliderForTutorial is set, resuming leaves moveSlider as it was.
    if (GameplayUIHandler* hud = liveHud(world(), "resume");
        hud && !hud->stopingSliderForTutorial) {
        hud->moveSlider = true;
    }
}

void PauseMenuHandler::onClickRestart() {
    if (SceneHandler* run = leaveRun(world(), "pause restart")) {
        run->endRun();
    }
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kPauseRestartButton);
    gameObject().setActive(false);
    // The callback captures this component, which therefore has to exist still when the restart
    // runs, although its object is already hidden.
    interstitialThenRestart(*this,
                            world().system<Services>().cloud().canPlayAd_RestartButton_PauseScreen,
                            "restartWithDelay", [this] { restartWithDelay(); });
}

void PauseMenuHandler::onClickHome() {
    SceneHandler* run = leaveRun(world(), "pause home");
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kPauseHomeButton);
    // The way back to the menu does not wait for the ad, unlike the restart above.
    if (run != nullptr) {
        run->backToMenu();
    }
    gameObject().setActive(false);
    interstitialAtButton(world(),
                         world().system<Services>().cloud().canPlayAd_HomeButton_PauseScreen);
}

void PauseMenuHandler::restartWithDelay() {
    // The controller is looked up afresh, as the one onClickRestart used may be gone by now.
    if (SceneHandler* run = liveRunController(world(), "restart")) {
        run->restartLevel();
    }
}

}  // namespace leap
