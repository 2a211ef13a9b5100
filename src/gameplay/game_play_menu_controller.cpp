/*
 * Maps four menu buttons onto two engine controls: pause and resume write the time scale, while
 * restart and home load a scene by its number.
 */
#include "gameplay/game_play_menu_controller.hpp"

#include "gameplay/run_time_scale.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

inline constexpr int kSplashScene = 0;
inline constexpr int kMainScene = 1;

}  // namespace

void GamePlayMenuController::PauseGame() {
    time().setTimeScale(kPausedTimeScale);
}

void GamePlayMenuController::ResumeGame() {
    time().setTimeScale(kRunTimeScale);
}

void GamePlayMenuController::RestartGame() {
    world().scenes().loadScene(kMainScene);
}

void GamePlayMenuController::GoHome() {
    world().scenes().loadScene(kSplashScene);
}

}  // namespace leap
