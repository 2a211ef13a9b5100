#include "gameplay/game_play_menu_controller.hpp"

#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

inline constexpr int kSplashScene = 0;
inline constexpr int kMainScene = 1;

}  // namespace

void GamePlayMenuController::PauseGame() {
    Time::setTimeScale(0.0f);
}

void GamePlayMenuController::ResumeGame() {
    Time::setTimeScale(2.0f);
}

void GamePlayMenuController::RestartGame() {
    world().scenes().loadScene(kMainScene);
}

void GamePlayMenuController::GoHome() {
    world().scenes().loadScene(kSplashScene);
}

}  // namespace leap
