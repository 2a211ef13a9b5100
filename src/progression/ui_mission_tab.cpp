/*
 * Answers a press on a mission row's claim button: the effect is spawned first, then the handler's
 * current missions are searched for the row's ID, and a match whose saved mark is still 0 is paid
 * by its reward type, marked in the preferences and shown as completed.
 */
#include "progression/ui_mission_tab.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "progression/claim_vfx.hpp"
#include "progression/daily_mission_handler.hpp"

namespace leap {

void UI_MissionTab::claimButtonClicked() {
    const PrefStore prefs = PrefStore::of(world());
    if (dailyMissionHandler && claimBtn) {
        spawnClaimVFX(claimVFX, claimBtn->transform(), dailyMissionHandler->transform());
    }
    if (!dailyMissionHandler) {
        return;
    }
    const std::string mark = keys::rewardRecieved(assignedMissionID);
    for (const Missions* mission : dailyMissionHandler->currentmissions) {
        // The saved mark is read again for each entry, so a list holding the same ID twice pays
        // once: the first match sets the mark to 1 and the second is skipped.
        if (mission == nullptr || mission->missionID != assignedMissionID ||
            prefs.getInt(mark) != 0) {
            continue;
        }
        if (mission->rewardType == RewardType::GEM) {
            addGems(world().system<Services>(), mission->rewardValue);
        } else if (mission->rewardType == RewardType::COINS) {
            addCoins(world().system<Services>(), mission->rewardValue);
        }
        setActive(objectOf(claimBtn), false);
        setActive(objectOf(completedImage), true);
        prefs.setInt(mark, 1);
        playButtonClick(world());
    }
}

}  // namespace leap
