/*
 * Closes a reward screen: plays the button click, then has the bound RewardScreens switch the
 * menu, or logs a warning when none is bound.
 */
#include "progression/reward_screens.hpp"

#include "core/services.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void clickBackToMainMenu(World& world) {
    playButtonClick(world);
    if (RewardScreens* screens = world.system<Services>().screens<RewardScreens>()) {
        screens->backToMainMenu();
    } else {
        logWarning("menu: no menu handler to go back to the main menu");
    }
}

}  // namespace leap
