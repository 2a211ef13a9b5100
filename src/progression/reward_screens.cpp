#include "progression/reward_screens.hpp"

#include "core/services.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/engine/log.hpp"

namespace leap {

void clickBackToMainMenu() {
    playButtonClick();
    if (RewardScreens* screens = Services::current().screens<RewardScreens>()) {
        screens->backToMainMenu();
    } else {
        logWarning("menu: no menu handler to go back to the main menu");
    }
}

}  // namespace leap
